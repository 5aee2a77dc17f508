#pragma once
// Parsed synthesizer patches (the JSON format is described in
// content/audio/README.md). A SoundPatch is one sound: layered oscillators
// under an ADSR envelope. A MusicPatch is a loop: tracks of notes played by
// instruments, which are SoundPatches whose layers follow the note's pitch.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel::Engine {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// Times in seconds, sustain as a level in [0, 1]. The release follows the gate.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.05f;
};

struct SynthLayer {
    Wave wave = Wave::Sine;
    /// Hz; 0 follows the note (instruments) or 440 Hz (sounds). Multiplied by ratio.
    float freq = 0.0f;
    float ratio = 1.0f;
    float detuneCents = 0.0f;
    float gain = 1.0f;
    float duty = 0.5f;  // square waves: share of the period spent high
    /// Frequency multiplier reached at the end of the layer (exponential glide); 1 = none.
    float sweep = 1.0f;
    float vibratoRate = 0.0f;          // Hz
    float vibratoSemitones = 0.0f;     // depth
    float start = 0.0f;                // seconds after the sound starts
    std::optional<Envelope> envelope;  // the patch's envelope when unset
    float lowpass = 0.0f;              // one-pole cut-off in Hz; 0 = off
    float highpass = 0.0f;
};

struct SoundPatch {
    std::string name;
    /// Whole length of a sound, release included (instruments take the note's length instead).
    float duration = 0.3f;
    float gain = 1.0f;
    Envelope envelope;
    std::vector<SynthLayer> layers;
    float lowpass = 0.0f;
    float highpass = 0.0f;
    std::uint32_t seed = 1;  // noise
    int sampleRate = 44100;
};

struct MusicNote {
    double beat = 0.0;    // start, in beats from the loop start
    double length = 1.0;  // gate, in beats
    float freq = 440.0f;
    float velocity = 1.0f;
};

struct MusicTrack {
    std::string instrument;
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left .. +1 right
    std::vector<MusicNote> notes;
};

struct MusicPatch {
    std::string name;
    float tempo = 120.0f;  // beats per minute
    int bars = 4;
    int beatsPerBar = 4;
    float gain = 1.0f;
    int sampleRate = 44100;
    std::map<std::string, SoundPatch> instruments;
    std::vector<MusicTrack> tracks;

    double LoopSeconds() const { return bars * beatsPerBar * 60.0 / tempo; }
};

}  // namespace Quorvel::Engine
