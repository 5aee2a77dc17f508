/*
 * Renders patches written in JSON and measures the samples that come out. Text goes through Render
 * and files through RenderFile; both return a clip even for damaged input, add up the problems in
 * an optional counter and log them under the source's name. Peaks stand for loudness and zero
 * crossings for pitch, so most checks need no stored audio. A LogCapture has to exist before the
 * render whose messages it should see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "platform/audio/SynthPatchReader.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/Log.h"
#include "platform/host/ContentPaths.h"

using namespace Quorvel::Engine;
using nlohmann::json;

namespace {
// The name passed here is what the logged messages begin with. Callers that don't care about
// problems leave the counter out.
std::shared_ptr<AudioClip> RenderText(const char* text, int* problems = nullptr) {
    return Synthesizer::Render(json::parse(text), "test.json", problems);
}

// Times are in seconds, the end is cut to the clip's length, and only the first channel is read.
// An empty window gives 0.
float PeakIn(const AudioClip& c, float from, float to) {
    float peak = 0.0f;
    const int a = static_cast<int>(from * c.sampleRate), b = std::min(c.Frames(), static_cast<int>(to * c.sampleRate));
    for (int i = a; i < b; ++i) peak = std::max(peak, std::fabs(c.samples[i * c.channels]));
    return peak;
}

// Counts steps from below zero to zero or above. A plain wave makes one per cycle, so for a clip
// of one second the count is its frequency in hertz.
int RisingZeroCrossings(const AudioClip& c, int channel = 0) {
    int n = 0;
    for (int i = 1; i < c.Frames(); ++i) {
        n += c.samples[(i - 1) * c.channels + channel] < 0.0f && c.samples[i * c.channels + channel] >= 0.0f;
    }
    return n;
}
}  // namespace

TEST(PlatformSynthesizer, APatchAlwaysRendersTheSameSamples) {
    const char* patch = R"({"duration": 0.2, "seed": 5, "layers": [
        {"wave": "noise", "gain": 0.5}, {"wave": "square", "freq": 300, "duty": 0.25, "sweep": 0.5,
         "vibrato": {"rate": 8, "depth": 0.5}, "lowpass": 3000}]})";
    auto a = RenderText(patch);
    auto b = RenderText(patch);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_EQ(a->Frames(), 8820);
    // The same patch with nothing but the seed changed, so any difference comes from the noise.
    auto reseeded = RenderText(R"({"duration": 0.2, "seed": 6, "layers": [{"wave": "noise", "gain": 0.5},
        {"wave": "square", "freq": 300, "duty": 0.25, "sweep": 0.5, "vibrato": {"rate": 8, "depth": 0.5},
         "lowpass": 3000}]})");
    EXPECT_NE(a->samples, reseeded->samples);
}

TEST(PlatformSynthesizer, EnvelopeShapesTheSound) {
    // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s.
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, gate, level;
    };
    for (Case c : {Case{0.0f, 1.0f, 0.0f}, Case{0.05f, 1.0f, 0.5f}, Case{0.1f, 1.0f, 1.0f}, Case{0.15f, 1.0f, 0.75f},
                   Case{0.5f, 1.0f, 0.5f}, Case{1.1f, 1.0f, 0.25f}, Case{1.2f, 1.0f, 0.0f},
                   Case{0.06f, 0.05f, 0.475f} /* released during the attack, from 0.5 */}) {
        // With the gate at 1.0, t = 0.15 is halfway down the decay from 1 to 0.5, so 0.75, and t =
        // 1.1 is halfway through the release from 0.5, so 0.25. In the last case the gate closes
        // at level 0.5, and 0.01 s of the 0.2 s release takes off 5%, which leaves 0.475.
        EXPECT_NEAR(Synthesizer::EnvelopeLevel(e, c.t, c.gate), c.level, 1e-5f) << "t=" << c.t << " gate=" << c.gate;
    }

    // The same envelope on a 200 Hz sine: duration 0.6 closes the gate at 0.4.
    auto clip = RenderText(R"({"duration": 0.6, "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5,
        "release": 0.2}, "layers": [{"wave": "sine", "freq": 200}]})");
    // After 0.02 s of a 0.1 s attack the level is 0.2, hence the bound just above it.
    EXPECT_LT(PeakIn(*clip, 0.0f, 0.02f), 0.21f);
    EXPECT_NEAR(PeakIn(*clip, 0.09f, 0.11f), 1.0f, 0.02f);
    EXPECT_NEAR(PeakIn(*clip, 0.25f, 0.4f), 0.5f, 0.01f);
    // A narrow window around 0.5 s, the middle of the release from 0.4 to 0.6, where the level is
    // half of 0.5.
    EXPECT_NEAR(PeakIn(*clip, 0.497f, 0.503f), 0.25f, 0.02f);
    EXPECT_LT(PeakIn(*clip, 0.595f, 0.6f), 0.02f);
}

TEST(PlatformSynthesizer, OscillatorsPlayTheirFrequency) {
    struct Case {
        const char* wave;
        const char* pitch;  // a layer field giving the pitch
        int crossingsPerSecond;
    };
    for (Case c : {Case{"sine", R"("freq": 441)", 441}, Case{"square", R"("freq": 220, "duty": 0.3)", 220},
                   Case{"saw", R"("note": "A5")", 880}, Case{"triangle", R"("note": 57)", 220},
                   Case{"sine", R"("freq": 200, "ratio": 2)", 400}}) {
        // Attack and release are zero so that the tone sounds for the whole second and the count
        // needs no correction.
        const std::string text = std::string(R"({"duration": 1, "envelope": {"attack": 0, "release": 0},
            "layers": [{"wave": ")") +
                                 c.wave + R"(", )" + c.pitch + "}]}";
        int problems = 0;
        auto clip = Synthesizer::Render(json::parse(text), "t", &problems);
        EXPECT_EQ(problems, 0);
        // The tolerance of 2 covers cycles cut off at the start and the end of the clip.
        EXPECT_NEAR(RisingZeroCrossings(*clip), c.crossingsPerSecond, 2) << c.wave << " " << c.pitch;
    }
    // An octave sweep down averages to about 1/ln 2 of the start.
    auto sweep = RenderText(R"({"duration": 1, "layers": [{"wave": "sine", "freq": 800, "sweep": 0.5}]})");
    // The pitch at time t is 800 × 0.5^t; added up over one second that makes 800 × 0.5 / ln 2,
    // about 577 cycles.
    EXPECT_NEAR(RisingZeroCrossings(*sweep), 800 * 0.5 / std::log(2.0), 5);
}

TEST(PlatformSynthesizer, MusicLoopsAreSeamlessAndPanned) {
    // 2 bars of 4 beats at 120 bpm: 4 s, a beat every 0.5 s. The hard-left pluck
    // on beat 7 rings 0.4 s past the loop's end; the hard-right hats hit beats 0 and 4.
    auto render = [](const char* notes) {
        // The pattern has 16 characters without its spaces, each half a beat long, which fills the
        // 8 beats. The 'o' is at place 8, so it sounds at beat 4, or 2.0 s.
        const std::string text = std::string(R"({"type": "music", "tempo": 120, "bars": 2, "gain": 0.5,
            "instruments": {"pluck": {"envelope": {"attack": 0, "release": 0.4}, "layers": [{"wave": "sine"}]},
                            "hat": {"envelope": {"attack": 0, "release": 0.01}, "layers": [{"wave": "noise"}]}},
            "tracks": [{"instrument": "pluck", "pan": -1, "notes": )") +
                                 notes + R"(},
                       {"instrument": "hat", "pattern": "x... .... o... ....", "step": 0.5, "pan": 1}]})";
        int problems = 0;
        auto clip = Synthesizer::Render(json::parse(text), "loop", &problems);
        EXPECT_EQ(problems, 0);
        return clip;
    };
    auto full = render(R"([[0, 1, "A4"], [7, 1, "A4"]])");
    // The same loop without the note on beat 7. Comparing the two shows what that note adds and
    // where.
    auto first = render(R"([[0, 1, "A4"]])");
    ASSERT_EQ(full->channels, 2);
    // The ringing tail must not make the clip longer, or the loop would no longer meet its beat.
    EXPECT_EQ(full->Frames(), 4 * 44100);
    auto peak = [](const AudioClip& c, float from, float to, int ch) {
        float p = 0.0f;
        for (int i = static_cast<int>(from * 44100); i < static_cast<int>(to * 44100); ++i) {
            p = std::max(p, std::fabs(c.samples[2 * i + ch]));
        }
        return p;
    };
    EXPECT_GT(peak(*full, 0.3f, 0.5f, 0), 0.2f) << "pluck on the left";
    EXPECT_EQ(peak(*full, 0.3f, 0.5f, 1), 0.0f) << "nothing on the right after the first hat";
    EXPECT_EQ(peak(*full, 2.0f, 2.1f, 0), 0.0f) << "nothing on the left at beat 4";
    EXPECT_GT(peak(*full, 2.0f, 2.1f, 1), 0.1f) << "the soft hat on the right";
    // The beat-7 note's tail is what differs at the loop's start, and only there.
    EXPECT_GT(peak(*full, 0.0f, 0.05f, 0), peak(*first, 0.0f, 0.05f, 0) + 0.05f);
    // The last note ends with the loop at 4.0 s and rings 0.4 s more, which wraps to 0.0 to 0.4.
    // From 0.41 on both clips must be the same again.
    EXPECT_EQ(peak(*full, 0.41f, 0.5f, 0), peak(*first, 0.41f, 0.5f, 0));
}

TEST(PlatformSynthesizer, DamagedPatchesAreNamedAndStillRender) {
    struct Case {
        const char* text;
        // Names the place inside the patch by its path, such as tracks[0].notes[0][2] for the
        // third entry of the first note. The source name is put in front when it is compared.
        const char* message;
    };
    const Case cases[] = {
        {R"({"duration": 0.1, "layers": [{"wave": "sqare"}]})", "layers[0].wave: unknown wave 'sqare'"},
        {R"({"duration": -1, "layers": [{"wave": "sine"}]})", "duration: -1 is outside"},
        {R"({"duration": 0.1, "layers": [{"wave": "sine", "atack": 0.1}]})", "layers[0].atack: unknown field"},
        {R"({"duration": 0.1, "layers": [{"wave": "sine", "gain": "loud"}]})", "layers[0].gain: must be a number"},
        {R"({"duration": 0.1, "layers": []})", "layers: needs an array"},
        {R"({"duration": 0.1, "envelope": 3, "layers": [{"wave": "saw"}]})", "envelope: must be an object"},
        {R"({"type": "music", "instruments": {}, "tracks": [{"instrument": "lead"}]})",
         "tracks[0].instrument: no instrument named 'lead'"},
        {R"({"type": "music", "bars": 1, "instruments": {"a": {"layers": [{"wave": "sine"}]}},
            "tracks": [{"instrument": "a", "notes": [[0, 1, "H4"], [9, 1, "C4"], [1, 1, "C4"]]}]})",
         "tracks[0].notes[0][2]: 'H4' is not a note name"},
        {R"({"type": "music", "bars": 1, "instruments": {"a": {"layers": [{"wave": "noise"}]}},
            "tracks": [{"instrument": "a", "pattern": "x.?."}]})",
         "tracks[0].pattern: character '?' at 2"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        LogCapture logs;
        int problems = 0;
        auto clip = RenderText(c.text, &problems);
        ASSERT_NE(clip, nullptr);
        // At least one, since a patch may hold more than one mistake; the listed message is the
        // one that has to appear.
        EXPECT_GE(problems, 1) << c.text;
        EXPECT_TRUE(logs.Contains(LogLevel::Error, std::string("test.json: ") + c.message)) << c.message;
    }
}

TEST(PlatformSynthesizer, UnreadableFilesGiveSilenceAndAClearError) {
    Testing::TempDir dir;
    const auto broken = dir / "broken.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is rendered.
    std::ofstream(broken) << R"({"duration": 0.1, "layers": [)";
    LogCapture logs;
    int problems = 0;
    auto clip = Synthesizer::RenderFile(broken, &problems);
    EXPECT_EQ(problems, 1);
    EXPECT_GT(clip->Frames(), 0);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "broken.json: not valid JSON at byte"));
    clip = Synthesizer::RenderFile(dir / "missing.json", &problems);
    // The same capture serves both files, because each message carries its own file name.
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "missing.json: cannot read"));
}

TEST(PlatformSynthesizer, NoteNames) {
    struct Case {
        const char* name;
        float hz;
    };
    // Lower case letters, sharps, flats and negative octaves are accepted. A#3 and Bb3 are two
    // names for one pitch.
    for (Case c : {Case{"A4", 440.0f}, Case{"a4", 440.0f}, Case{"C4", 261.626f}, Case{"A#3", 233.082f},
                   Case{"Bb3", 233.082f}, Case{"C-1", 8.1758f}, Case{"G9", 12543.85f}}) {
        auto f = SynthPatchReader::NoteFrequency(c.name);
        ASSERT_TRUE(f) << c.name;
        // The tolerance grows with the pitch: 0.01% is 0.044 Hz at A4 and about 1.25 Hz at G9.
        EXPECT_NEAR(*f, c.hz, c.hz * 1e-4f) << c.name;
    }
    // Refused in turn: an empty name, a letter outside A to G, a missing octave, an octave of two
    // digits, a sharp without an octave, and the octave before the letter.
    for (const char* bad : {"", "H4", "A", "A10", "C#", "4A"})
        EXPECT_FALSE(SynthPatchReader::NoteFrequency(bad)) << bad;
}

// The engine's own demonstration patches; the game's sounds are checked by the game's audio tests.
TEST(PlatformSynthesizer, ShippedPatchesRenderWithoutProblems) {
    const std::filesystem::path dir = ContentPath("audio/demo");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        int problems = 0;
        auto clip = Synthesizer::RenderFile(entry.path(), &problems);
        EXPECT_EQ(problems, 0) << entry.path();
        EXPECT_GT(clip->Frames(), 0) << entry.path();
        float peak = 0.0f;
        // Goes over the samples of all channels, so a patch that is loud on one side alone is
        // measured too.
        for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << entry.path() << " is audible";
        EXPECT_LE(peak, 1.0f) << entry.path() << " does not clip by itself";
    }
    // Without this the test would pass on a folder with no patches, since the loop would have
    // checked nothing.
    EXPECT_GT(files, 0);
}
