#pragma once
// A sound source on a GameObject: a clip with volume, pitch, loop and mixer
// group, played through the Runtime's AudioSystem. One voice at a time:
// Play restarts from the beginning. The sound stops when the object is
// disabled or destroyed. Volume, pitch and loop changes apply to a playing
// sound at once; a group change applies from the next Play.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Component.h"

namespace Quorvel::Engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<const AudioClip> c) { clip = std::move(c); }
    float Volume() const { return volume; }
    void SetVolume(float v);
    float Pitch() const { return pitch; }
    void SetPitch(float p);
    bool Loop() const { return loop; }
    void SetLoop(bool l);
    /// A group name of the mixer ("Music", "Effects" by default).
    const std::string& Group() const { return group; }
    void SetGroup(std::string g) { group = std::move(g); }

    /// Starts the clip from its beginning (cutting a sound this source plays).
    /// Logs a warning and plays nothing without a clip, an active object or an AudioSystem.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    /// Seconds into the clip of the current sound.
    float Time() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    Mixer* GetMixer() const;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::string group = "Effects";
    VoiceId voice;
    bool warnedNoSystem = false;
};

}  // namespace Quorvel::Engine
