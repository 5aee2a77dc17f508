#pragma once
// The software mixer: voices (a clip with volume, pitch by resampling and a
// loop flag) summed into two groups, "Music" and "Effects" by default, each
// with a volume in decibels (-80 dB and below is silent), then through a soft
// limiter so the output never leaves [-1, 1].
//
// Thread contract: the audio device pulls Mix() on its own thread while the
// game changes voices on the main thread; every public call takes the mixer's
// mutex, the only lock of the program. Callbacks never run under it.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Quorvel::Engine {

struct VoiceId {
    std::uint32_t index = 0;  // slot + 1; 0 is no voice
    std::uint32_t generation = 0;
    constexpr bool operator==(const VoiceId&) const = default;
    constexpr bool IsNone() const { return index == 0; }
};

struct VoiceSettings {
    float volume = 1.0f;
    /// Playback rate factor: 2 is an octave up and twice as fast.
    float pitch = 1.0f;
    bool loop = false;
    int group = 1;  // Mixer::EffectsGroup
};

class Mixer {
public:
    static constexpr int OutputChannels = 2;
    static constexpr int MusicGroup = 0;
    static constexpr int EffectsGroup = 1;
    static constexpr int GroupCount = 2;
    static constexpr float SilentDb = -80.0f;
    /// Output level below which the limiter leaves samples untouched.
    static constexpr float LimiterThreshold = 0.8f;

    explicit Mixer(int sampleRate = 44100);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int SampleRate() const { return sampleRate; }

    /// Starts a voice at the beginning of the clip. A null or empty clip gives no voice.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, VoiceSettings settings);
    void Stop(VoiceId voice);
    void StopAll();
    /// A paused voice keeps its place and reads as not playing.
    void SetPaused(VoiceId voice, bool paused);
    bool IsPlaying(VoiceId voice) const;
    /// True for a voice that is playing or paused (not yet finished or stopped).
    bool Exists(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    /// Seconds into the clip.
    float Position(VoiceId voice) const;
    int PlayingCount() const;

    // Groups, addressed by index or by name.
    int FindGroup(std::string_view name) const;
    std::string GroupName(int group) const;
    void SetGroupName(int group, std::string name);
    void SetGroupVolumeDb(int group, float db);
    /// False (and nothing changes) when no group has this name.
    bool SetGroupVolumeDb(std::string_view group, float db);
    float GroupVolumeDb(int group) const;
    static float DbToGain(float db);

    /// Renders `frames` interleaved stereo frames into `out` (overwriting it)
    /// and moves every playing voice on.
    void Mix(float* out, int frames);
    /// Moves every playing voice on by `seconds` without producing output.
    void Advance(double seconds);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0;  // in clip frames
        std::uint32_t generation = 0;
        bool active = false;
        bool paused = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    /// Wraps or ends a voice whose position passed the clip's end; false when it ended.
    static bool Wrap(Voice& v);
    void MixVoice(Voice& v, float* out, int frames);

    mutable std::mutex mutex;
    int sampleRate;
    std::vector<Voice> voices;
    std::array<std::string, GroupCount> groupNames{"Music", "Effects"};
    std::array<float, GroupCount> groupDb{0.0f, 0.0f};
    std::array<float, GroupCount> groupGain{1.0f, 1.0f};
};

}  // namespace Quorvel::Engine
