/*
 * Turns a parsed JSON document into a SoundPatch or MusicPatch. A sound is read field by field
 * into layers; a music patch reads its timing first, then its instruments, each through the same
 * code as a sound, and then the tracks, which are checked against both. Field paths such as
 * "tracks[0].notes[2]" are built on the way down and passed along, so that a message can name its
 * place. The problem counter is the one member that changes while reading, and it adds up over
 * calls on the same reader.
 */
#include "platform/audio/SynthPatchReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Quorvel::Engine {

using nlohmann::json;

namespace {
// Upper limit in seconds for a sound's duration, a layer's start and the attack, decay and release
// times.
constexpr float MaxSoundSeconds = 20.0f;
constexpr double MaxMusicSeconds = 300.0;

// An empty path stands for the top level and gets no leading dot: "" and "gain" give "gain", while
// "layers[0]" and "wave" give "layers[0].wave".
std::string Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}
std::string Index(std::string_view path, std::size_t i) {
    return std::string(path) + "[" + std::to_string(i) + "]";
}
}  // namespace

void SynthPatchReader::Problem(std::string_view path, std::string_view message) {
    ++problems;
    Log::Error("Audio", "{}: {}: {}", source, path.empty() ? "(top)" : path, message);
}

// Only reports: the readers fetch fields by name, so an extra key has no effect on the result. The
// callers test is_object() first, because key() on an iterator is valid only for objects.
void SynthPatchReader::CheckKeys(const json& obj, std::string_view path,
                                 std::initializer_list<std::string_view> allowed) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (std::string_view a : allowed) known = known || it.key() == a;
        if (!known) Problem(Join(path, it.key()), "unknown field; ignored");
    }
}

// A missing field gives def without a message, while a wrong type gives def and a message. Both
// limits are allowed values; a finite number beyond them moves to the nearer one, so a gain of 6
// in [0, 4] becomes 4. def itself is not checked against the limits.
float SynthPatchReader::Number(const json& obj, const char* key, std::string_view path, float def, float lo, float hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    if (!it->is_number()) {
        Problem(Join(path, key), fmt::format("must be a number; using {}", def));
        return def;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
        // NaN and infinity have no nearest limit to move to, so they fall back to def.
        const float clamped = std::isfinite(v) ? static_cast<float>(std::clamp<double>(v, lo, hi)) : def;
        Problem(Join(path, key), fmt::format("{} is outside [{}, {}]; using {}", v, lo, hi, clamped));
        return clamped;
    }
    return static_cast<float>(v);
}

// Equal temperament: 12 semitones double the frequency and note 69 is 440 Hz, so 57 gives 220 Hz.
// Fractions are allowed and fall between semitones.
float SynthPatchReader::MidiFrequency(float midiNote) {
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

std::optional<float> SynthPatchReader::NoteFrequency(std::string_view name) {
    // Two characters are the shortest name, and the test also makes reading name[1] below valid.
    if (name.size() < 2) return std::nullopt;
    // Octave numbers change at C, not at A, which is why A and B have the largest offsets.
    static constexpr int Offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // Clearing bit 0x20 turns a lower-case ASCII letter into upper case, so "c4" reads like "C4".
    const char letter = static_cast<char>(name[0] & ~0x20);
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = Offsets[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    std::string_view oct = name.substr(i);
    bool negative = !oct.empty() && oct[0] == '-';
    if (negative) oct.remove_prefix(1);
    // Exactly one digit must be left after the accidental and the sign, so "C", "C#" and "C10" are
    // refused.
    if (oct.size() != 1 || oct[0] < '0' || oct[0] > '9') return std::nullopt;
    const int octave = (oct[0] - '0') * (negative ? -1 : 1);
    // The octave is shifted by one because MIDI note 0 is C-1. "A4" gives (4 + 1) * 12 + 9 = 69,
    // and "Bb2" gives 36 + 11 - 1 = 46.
    return MidiFrequency(static_cast<float>((octave + 1) * 12 + semitone));
}

// Logs the problem itself, so callers only choose what to do without a pitch: a layer or a pattern
// keeps the frequency it already had, and an entry of a track's notes is dropped.
std::optional<float> SynthPatchReader::ReadPitch(const json& v, const std::string& path) {
    if (v.is_number()) {
        const double n = v.get<double>();
        if (n >= 0 && n <= 127) return MidiFrequency(static_cast<float>(n));
        Problem(path, fmt::format("MIDI note {} is outside [0, 127]", n));
        return std::nullopt;
    }
    if (v.is_string()) {
        if (auto f = NoteFrequency(v.get<std::string>())) return f;
        Problem(path, fmt::format("'{}' is not a note name like \"C4\", \"F#3\" or \"Bb2\"", v.get<std::string>()));
        return std::nullopt;
    }
    Problem(path, "a note is a name like \"C4\" or a MIDI number");
    return std::nullopt;
}

// Fields are filled from def one by one, so {"attack": 0.1} changes the attack alone. Sustain is a
// level from 0 to 1; the other three are times in seconds.
Envelope SynthPatchReader::ReadEnvelope(const json& j, const std::string& path, Envelope def) {
    if (!j.is_object()) {
        Problem(path, "must be an object {attack, decay, sustain, release}; using the default");
        return def;
    }
    CheckKeys(j, path, {"attack", "decay", "sustain", "release"});
    Envelope e;
    e.attack = Number(j, "attack", path, def.attack, 0.0f, MaxSoundSeconds);
    e.decay = Number(j, "decay", path, def.decay, 0.0f, MaxSoundSeconds);
    e.sustain = Number(j, "sustain", path, def.sustain, 0.0f, 1.0f);
    e.release = Number(j, "release", path, def.release, 0.0f, MaxSoundSeconds);
    return e;
}

// Returns nullopt only for a layer that is no object or names an unknown wave, and ReadSoundAt
// then leaves it out. Other problems change just the field concerned.
std::optional<SynthLayer> SynthPatchReader::ReadLayer(const json& j, const std::string& path) {
    if (!j.is_object()) {
        Problem(path, "a layer must be an object; skipped");
        return std::nullopt;
    }
    CheckKeys(j, path,
              {"wave", "freq", "note", "ratio", "detune", "gain", "duty", "sweep", "vibrato", "start", "envelope",
               "lowpass", "highpass"});
    SynthLayer l;
    const std::string wave = j.value("wave", std::string("sine"));
    if (wave == "sine")
        l.wave = Wave::Sine;
    else if (wave == "square")
        l.wave = Wave::Square;
    else if (wave == "saw")
        l.wave = Wave::Saw;
    else if (wave == "triangle")
        l.wave = Wave::Triangle;
    else if (wave == "noise")
        l.wave = Wave::Noise;
    else {
        Problem(Join(path, "wave"),
                fmt::format("unknown wave '{}' (sine, square, saw, triangle, noise); layer skipped", wave));
        return std::nullopt;
    }
    // 0 means no pitch of its own: the renderer then uses the played note, or 440 Hz in a plain
    // sound. A layer with a frequency keeps it whatever note is played.
    l.freq = Number(j, "freq", path, 0.0f, 0.0f, 22050.0f);
    // A readable note wins over freq when both are given; an unreadable one leaves freq in place.
    if (j.contains("note")) {
        if (auto f = ReadPitch(j["note"], Join(path, "note"))) l.freq = *f;
    }
    l.ratio = Number(j, "ratio", path, 1.0f, 0.01f, 64.0f);
    l.detuneCents = Number(j, "detune", path, 0.0f, -2400.0f, 2400.0f);
    l.gain = Number(j, "gain", path, 1.0f, 0.0f, 4.0f);
    l.duty = Number(j, "duty", path, 0.5f, 0.01f, 0.99f);
    // Factor reached over the whole length of the layer, not per second: 0.5 falls by one octave
    // and 1 keeps the pitch steady.
    l.sweep = Number(j, "sweep", path, 1.0f, 0.01f, 100.0f);
    // The defaults of 5 and 0.3 apply only inside a vibrato object, so an empty {} already turns
    // vibrato on.
    if (auto v = j.find("vibrato"); v != j.end()) {
        const std::string vp = Join(path, "vibrato");
        if (v->is_object()) {
            CheckKeys(*v, vp, {"rate", "depth"});
            l.vibratoRate = Number(*v, "rate", vp, 5.0f, 0.0f, 100.0f);
            l.vibratoSemitones = Number(*v, "depth", vp, 0.3f, 0.0f, 24.0f);
        } else {
            Problem(vp, "must be an object {rate, depth}; ignored");
        }
    }
    l.start = Number(j, "start", path, 0.0f, 0.0f, MaxSoundSeconds);
    // Fields missing here come from a default Envelope, not from the patch's envelope; the
    // renderer uses the patch's envelope only for a layer that has none.
    if (j.contains("envelope")) l.envelope = ReadEnvelope(j["envelope"], Join(path, "envelope"), Envelope{});
    l.lowpass = Number(j, "lowpass", path, 0.0f, 0.0f, 22050.0f);
    l.highpass = Number(j, "highpass", path, 0.0f, 0.0f, 22050.0f);
    return l;
}

// Shared by plain sounds and instruments; the instrument flag only lifts the check of "type".
// Without a usable layers array the patch comes back with no layers, which renders as silence.
SoundPatch SynthPatchReader::ReadSoundAt(const json& j, const std::string& path, bool instrument) {
    SoundPatch p;
    if (!j.is_object()) {
        Problem(path, "a patch must be a JSON object; the sound is silent");
        return p;
    }
    CheckKeys(j, path,
              {"type", "name", "duration", "gain", "envelope", "layers", "lowpass", "highpass", "seed", "sampleRate"});
    if (j.contains("type") && j["type"] != "sound" && !instrument) Problem(Join(path, "type"), "expected \"sound\"");
    if (auto n = j.find("name"); n != j.end() && n->is_string()) p.name = n->get<std::string>();
    p.duration = Number(j, "duration", path, p.duration, 0.001f, MaxSoundSeconds);
    p.gain = Number(j, "gain", path, 1.0f, 0.0f, 4.0f);
    if (j.contains("envelope")) p.envelope = ReadEnvelope(j["envelope"], Join(path, "envelope"), Envelope{});
    p.lowpass = Number(j, "lowpass", path, 0.0f, 0.0f, 22050.0f);
    p.highpass = Number(j, "highpass", path, 0.0f, 0.0f, 22050.0f);
    p.seed = static_cast<std::uint32_t>(Number(j, "seed", path, 1.0f, 0.0f, 1e9f));
    // The lower limit keeps the rate above zero, which the renderer relies on when it divides by
    // it.
    p.sampleRate = static_cast<int>(Number(j, "sampleRate", path, 44100.0f, 8000.0f, 96000.0f));
    const std::string lp = Join(path, "layers");
    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array() || layers->empty()) {
        Problem(lp, "needs an array of at least one layer; the sound is silent");
        return p;
    }
    for (std::size_t i = 0; i < layers->size(); ++i) {
        // The index in the path counts entries of the JSON array, so messages stay right after a
        // layer has been skipped.
        if (auto l = ReadLayer((*layers)[i], Index(lp, i))) p.layers.push_back(*l);
    }
    return p;
}

// A document without a "type" counts as a sound. The object test comes first because value()
// throws on other JSON types.
bool SynthPatchReader::IsMusic(const json& j) {
    return j.is_object() && j.value("type", std::string()) == "music";
}

SoundPatch SynthPatchReader::ReadSound(const json& j) {
    return ReadSoundAt(j, "", false);
}

// An empty instrument name in the result tells ReadMusic to drop the track. The bars, beatsPerBar
// and instruments of the music patch must be final before this is called.
MusicTrack SynthPatchReader::ReadTrack(const json& j, const std::string& path, const MusicPatch& music) {
    MusicTrack t;
    if (!j.is_object()) {
        Problem(path, "a track must be an object; skipped");
        return t;
    }
    CheckKeys(j, path, {"instrument", "gain", "pan", "notes", "pattern", "step", "note", "velocity"});
    t.instrument = j.value("instrument", std::string());
    if (!music.instruments.contains(t.instrument)) {
        Problem(Join(path, "instrument"), fmt::format("no instrument named '{}'; track skipped", t.instrument));
        t.instrument.clear();
        return t;
    }
    t.gain = Number(j, "gain", path, 1.0f, 0.0f, 4.0f);
    t.pan = Number(j, "pan", path, 0.0f, -1.0f, 1.0f);
    const double beats = static_cast<double>(music.bars) * music.beatsPerBar;
    if (auto notes = j.find("notes"); notes != j.end()) {
        const std::string np = Join(path, "notes");
        if (!notes->is_array()) Problem(np, "must be an array of [beat, length, note, velocity?]");
        // A wrong type is logged above without leaving the method, so the loop repeats the array
        // test; the track's pattern is still read afterwards.
        for (std::size_t i = 0; notes->is_array() && i < notes->size(); ++i) {
            const json& n = (*notes)[i];
            const std::string ip = Index(np, i);
            // The array and size tests must come before any indexing. Element 2 is not tested here
            // because ReadPitch takes both names and numbers.
            if (!n.is_array() || n.size() < 3 || n.size() > 4 || !n[0].is_number() || !n[1].is_number() ||
                (n.size() == 4 && !n[3].is_number())) {
                Problem(ip, "a note is [beat, length, note, velocity?]; skipped");
                continue;
            }
            MusicNote note;
            note.beat = n[0].get<double>();
            note.length = n[1].get<double>();
            // A note must start inside the loop but may ring past its end: with 16 beats, beat 15
            // and length 4 pass, and the renderer carries the rest to the start.
            if (note.beat < 0 || note.beat >= beats || note.length <= 0 || note.length > beats) {
                Problem(ip, fmt::format("beat {} / length {} does not fit the loop of {} beats; skipped", note.beat,
                                        note.length, beats));
                continue;
            }
            auto f = ReadPitch(n[2], ip + "[2]");
            if (!f) continue;
            note.freq = *f;
            // Velocity is clamped without a message, unlike the fields read through Number.
            note.velocity = n.size() == 4 ? std::clamp(n[3].get<float>(), 0.0f, 4.0f) : 1.0f;
            t.notes.push_back(note);
        }
    }
    // Pattern hits are added to those from "notes", so a track may use both. With the default step
    // of 0.25, 16 characters fill four beats.
    if (auto pattern = j.find("pattern"); pattern != j.end()) {
        const std::string pp = Join(path, "pattern");
        const double step = Number(j, "step", path, 0.25f, 1.0f / 64.0f, 16.0f);
        const float velocity = Number(j, "velocity", path, 1.0f, 0.0f, 4.0f);
        float freq = 261.63f;
        if (j.contains("note")) {
            if (auto f = ReadPitch(j["note"], Join(path, "note"))) freq = *f;
        }
        if (!pattern->is_string()) {
            Problem(pp, "must be a string of 'x' (hit), 'o' (soft hit) and '.' (rest)");
        } else {
            const std::string s = pattern->get<std::string>();
            double beat = 0.0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const char c = s[i];
                // Skipping here also skips the advance of beat, so separators take no time.
                if (c == ' ' || c == '|') continue;  // visual separators
                if (c == 'x' || c == 'o') {
                    // Hits past the end are dropped while beat goes on counting, so the message
                    // below can give the full length. At step 0.25 in a 4-beat loop, 18 characters
                    // run 4.5 beats and the last two are cut.
                    if (beat < beats) t.notes.push_back({beat, step, freq, velocity * (c == 'x' ? 1.0f : 0.5f)});
                } else if (c != '.' && c != '-') {
                    Problem(pp, fmt::format("character '{}' at {} is not 'x', 'o', '.' or '-'; read as a rest", c, i));
                }
                beat += step;
            }
            if (beat > beats + 1e-9)
                Problem(pp, fmt::format("runs {} beats, longer than the loop of {}; cut", beat, beats));
        }
    }
    return t;
}

MusicPatch SynthPatchReader::ReadMusic(const json& j) {
    MusicPatch m;
    if (!j.is_object()) {
        Problem("", "a music patch must be a JSON object; the loop is silent");
        return m;
    }
    CheckKeys(j, "", {"type", "name", "tempo", "bars", "beatsPerBar", "gain", "sampleRate", "instruments", "tracks"});
    if (auto n = j.find("name"); n != j.end() && n->is_string()) m.name = n->get<std::string>();
    m.tempo = Number(j, "tempo", "", 120.0f, 20.0f, 400.0f);
    m.bars = static_cast<int>(Number(j, "bars", "", 4.0f, 1.0f, 256.0f));
    m.beatsPerBar = static_cast<int>(Number(j, "beatsPerBar", "", 4.0f, 1.0f, 16.0f));
    m.gain = Number(j, "gain", "", 1.0f, 0.0f, 4.0f);
    m.sampleRate = static_cast<int>(Number(j, "sampleRate", "", 44100.0f, 8000.0f, 96000.0f));
    // The cut has to happen before the tracks are read, since ReadTrack checks beats against
    // m.bars. At tempo 60 with 4 beats per bar, 300 seconds hold 300 beats, which leaves 75 bars.
    if (m.LoopSeconds() > MaxMusicSeconds) {
        m.bars = std::max(1, static_cast<int>(MaxMusicSeconds * m.tempo / 60.0 / m.beatsPerBar));
        Problem("bars", fmt::format("the loop is longer than {} s; cut to {} bars", MaxMusicSeconds, m.bars));
    }
    // Instruments come before tracks because ReadTrack looks up each track's instrument by name.
    if (auto inst = j.find("instruments"); inst != j.end() && inst->is_object()) {
        for (auto it = inst->begin(); it != inst->end(); ++it) {
            m.instruments[it.key()] = ReadSoundAt(it.value(), "instruments." + it.key(), true);
        }
    } else {
        Problem("instruments", "needs an object of named instrument patches; the loop is silent");
    }
    if (auto tracks = j.find("tracks"); tracks != j.end() && tracks->is_array()) {
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            MusicTrack t = ReadTrack((*tracks)[i], Index("tracks", i), m);
            if (!t.instrument.empty()) m.tracks.push_back(std::move(t));
        }
    } else {
        Problem("tracks", "needs an array of tracks; the loop is silent");
    }
    return m;
}

}  // namespace Quorvel::Engine
