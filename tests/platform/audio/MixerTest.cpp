/*
 * Checks the mixer by the numbers it puts out, with no audio device and no clock. Voices started
 * with Play are mixed into interleaved stereo blocks, and the samples are compared with what
 * volume, pitch, group gain and looping should give. Time passes when a test calls Mix or Advance,
 * so positions can be counted in frames. A voice id stands for one use of a slot and stops working
 * once that voice has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/Mixer.h"

using namespace Quorvel::Engine;

namespace {
// A mono ramp 0, 0.001, 0.002, ... : every output sample tells which clip
// position (and gain) produced it.
std::shared_ptr<AudioClip> Ramp(int frames, int rate = 44100) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i) s[i] = 0.001f * static_cast<float>(i);
    return AudioClip::Make("ramp", rate, 1, std::move(s));
}

// Two floats per frame: frame i has its left sample at 2 * i and its right one at 2 * i + 1. Each
// call also moves the playing voices on, so calls in a row continue each other.
std::vector<float> MixFrames(Mixer& m, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    m.Mix(out.data(), frames);
    return out;
}
}  // namespace

TEST(PlatformMixer, VoiceSamplesFollowVolumeAndPitch) {
    struct Case {
        const char* name;
        int clipRate;
        float volume;
        float pitch;
        // It is 0.001 × pitch × clipRate / 44100: the 22050 Hz clip at pitch 2 gives 0.001 × 2 ×
        // 0.5 = 0.001.
        float perFrame;  // expected output step per output frame, before volume
    };
    for (Case c :
         {Case{"full volume", 44100, 1.0f, 1.0f, 0.001f}, Case{"half volume", 44100, 0.5f, 1.0f, 0.001f},
          Case{"octave up", 44100, 1.0f, 2.0f, 0.002f}, Case{"octave down", 44100, 0.8f, 0.5f, 0.0005f},
          Case{"half-rate clip", 22050, 1.0f, 1.0f, 0.0005f}, Case{"half-rate clip up", 22050, 1.0f, 2.0f, 0.001f}}) {
        Mixer m;
        // The fastest case moves two clip frames per output frame, so 400 frames last for 200 and
        // the 100 mixed below never reach the end.
        VoiceId v = m.Play(Ramp(400, c.clipRate), {c.volume, c.pitch, false, Mixer::EffectsGroup});
        ASSERT_FALSE(v.IsNone());
        auto out = MixFrames(m, 100);
        for (int i = 0; i < 100; i += 7) {
            EXPECT_NEAR(out[2 * i], c.volume * c.perFrame * i, 1e-6f) << c.name << " frame " << i;
            EXPECT_FLOAT_EQ(out[2 * i + 1], out[2 * i]) << "mono reaches both sides";
        }
    }
    Mixer m;
    m.Play(AudioClip::Make("lr", 44100, 2, {0.1f, -0.2f, 0.3f, -0.4f}), {});
    auto out = MixFrames(m, 2);
    EXPECT_EQ(out, (std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f}));
}

TEST(PlatformMixer, GroupVolumeIsInDecibels) {
    struct Case {
        float db;
        // The factor is 10^(dB / 20), so -20 dB gives 0.1 and -6 dB about 0.501. From -80 dB down
        // the expected output is silence.
        float gain;
    };
    for (Case c :
         {Case{0.0f, 1.0f}, Case{-6.0f, 0.501f}, Case{-20.0f, 0.1f}, Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}}) {
        Mixer m;
        m.SetGroupVolumeDb(Mixer::MusicGroup, c.db);
        m.Play(Ramp(100), {1.0f, 1.0f, false, Mixer::MusicGroup});
        m.Play(Ramp(100), {1.0f, 1.0f, false, Mixer::EffectsGroup});
        // Set after Play, so a group's volume has to act on voices that are already playing.
        m.SetGroupVolumeDb(Mixer::EffectsGroup, -80.0f);  // the other group is muted
        auto out = MixFrames(m, 60);
        EXPECT_NEAR(out[2 * 50], 0.05f * c.gain, 1e-4f) << c.db << " dB";
        // Shows that -200 dB is not stored as given but held at the silent level.
        EXPECT_GE(m.GroupVolumeDb(Mixer::MusicGroup), Mixer::SilentDb);
    }
    Mixer m;
    m.SetGroupName(Mixer::MusicGroup, "BGM");
    EXPECT_EQ(m.FindGroup("BGM"), Mixer::MusicGroup);
    EXPECT_EQ(m.FindGroup("Music"), -1);
    EXPECT_TRUE(m.SetGroupVolumeDb("Effects", -12.0f));
    EXPECT_FLOAT_EQ(m.GroupVolumeDb(Mixer::EffectsGroup), -12.0f);
    EXPECT_FALSE(m.SetGroupVolumeDb("Voices", 0.0f));
}

TEST(PlatformMixer, LoopsWrapAndOneShotsEnd) {
    Mixer m;
    VoiceId loop = m.Play(Ramp(100), {1.0f, 1.0f, true, Mixer::EffectsGroup});
    VoiceId once = m.Play(Ramp(100), {0.0f, 1.0f, false, Mixer::EffectsGroup});  // silent, still timed
    // In 250 frames the loop of 100 wraps twice: output frame 237 is clip frame 37, and the voice
    // stops at frame 50. The one-shot ended after 100.
    auto out = MixFrames(m, 250);
    EXPECT_NEAR(out[2 * 99], 0.099f, 1e-6f);
    EXPECT_NEAR(out[2 * 100], 0.0f, 1e-6f) << "wrapped to the first frame";
    EXPECT_NEAR(out[2 * 237], 0.037f, 1e-6f);
    EXPECT_TRUE(m.IsPlaying(loop));
    EXPECT_FALSE(m.IsPlaying(once));
    EXPECT_NEAR(m.Position(loop), 50.0f / 44100.0f, 1e-7f);

    // A finished voice's slot is reused; the old id must not reach the new voice.
    VoiceId next = m.Play(Ramp(100), {});
    EXPECT_EQ(next.index, once.index);
    m.Stop(once);
    EXPECT_TRUE(m.IsPlaying(next));

    // Looping is switched off in the middle of a pass, with 50 frames left. Advance then moves on
    // by 1 s, or 44100 frames, without producing output.
    m.SetLoop(loop, false);
    m.Advance(1.0);
    EXPECT_FALSE(m.IsPlaying(loop));
    EXPECT_EQ(m.PlayingCount(), 0);
}

TEST(PlatformMixer, LimiterKeepsEverySampleWithinOne) {
    Mixer m;
    std::vector<float> square(441);
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = i % 100 < 50 ? 1.0f : -1.0f;
    auto clip = AudioClip::Make("square", 44100, 1, square);
    // Eight full-scale voices at pitches from 1.0 to 1.7, shared between two groups. Unlimited,
    // their sum could reach 8.
    for (int i = 0; i < 8; ++i) m.Play(clip, {1.0f, 1.0f + 0.1f * i, true, i % 2});
    float peak = 0.0f;
    for (int block = 0; block < 20; ++block) {
        for (float s : MixFrames(m, 512)) {
            ASSERT_LE(std::fabs(s), 1.0f);
            peak = std::max(peak, std::fabs(s));
        }
    }
    EXPECT_GT(peak, 0.95f) << "loud input stays loud";
}

// A missing clip, one with no frames and one with five channels are each refused with a none id.
// Asking about such an id is allowed and answers false.
TEST(PlatformMixer, BadClipsGiveNoVoice) {
    Mixer m;
    EXPECT_TRUE(m.Play(nullptr, {}).IsNone());
    EXPECT_TRUE(m.Play(AudioClip::Make("empty", 44100, 1, {}), {}).IsNone());
    EXPECT_TRUE(m.Play(AudioClip::Make("five", 44100, 5, std::vector<float>(10)), {}).IsNone());
    EXPECT_FALSE(m.IsPlaying({}));
}

TEST(PlatformMixer, AVoiceOfAClipStillBeingBuiltMovesOnSilentlyThenPlaysOn) {
    Mixer m;
    auto clip = AudioClip::MakeDeferred("later", 44100, 1, 400);
    VoiceId v = m.Play(clip, {});
    ASSERT_FALSE(v.IsNone()) << "its length is known, so it plays";
    for (float s : MixFrames(m, 100)) EXPECT_EQ(s, 0.0f);
    EXPECT_TRUE(m.IsPlaying(v));
    clip->deferred->samples.assign(400, 0.0f);
    for (int i = 0; i < 400; ++i) clip->deferred->samples[static_cast<std::size_t>(i)] = 0.001f * static_cast<float>(i);
    // Set last: ready tells the mixer that it may read the samples, so they have to be complete
    // before it.
    clip->deferred->ready.store(true);
    const auto out = MixFrames(m, 10);
    // 100 frames went by in silence, so the first one heard is clip frame 100, with the value 0.1.
    EXPECT_NEAR(out[0], 0.1f, 1e-6f) << "the voice kept its place while it was silent";
    // 100 + 10 + 300 frames are 410, past the clip's 400.
    MixFrames(m, 300);
    EXPECT_FALSE(m.IsPlaying(v)) << "and ends on time";
}
