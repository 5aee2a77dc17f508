/*
 * Holds one mixer voice handle per component and steers the sound through it. The mixer is looked
 * up on each call and may be missing, in which case setters only store their value for the next
 * Play. Values are stored first and then passed to the current voice. A handle whose sound has
 * ended is not found by the mixer, so using it changes nothing and reads as not playing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Quorvel::Engine {

Mixer* AudioSource::GetMixer() const {
    AudioSystem* s = AudioSystem::Of(Owner().GetScene().GetRuntime());
    return s ? &s->GetMixer() : nullptr;
}

void AudioSource::SetVolume(float v) {
    volume = std::max(0.0f, v);
    if (Mixer* m = GetMixer()) m->SetVolume(voice, volume);
}

void AudioSource::SetPitch(float p) {
    pitch = p;
    if (Mixer* m = GetMixer()) m->SetPitch(voice, pitch);
}

void AudioSource::SetLoop(bool l) {
    loop = l;
    if (Mixer* m = GetMixer()) m->SetLoop(voice, loop);
}

void AudioSource::Play() {
    Mixer* m = GetMixer();
    if (!m) {
        if (!warnedNoSystem)
            Log::Warning("Audio", "AudioSource on '{}': no AudioSystem; nothing plays", Owner().Name());
        warnedNoSystem = true;
        return;
    }
    // These checks return before the old voice is stopped, so a refused call leaves the current
    // sound as it was.
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio", "AudioSource on '{}': cannot play while disabled or inactive", Owner().Name());
        return;
    }
    if (!clip) {
        Log::Warning("Audio", "AudioSource on '{}': Play without a clip", Owner().Name());
        return;
    }
    int g = m->FindGroup(group);
    if (g < 0) {
        Log::Error("Audio", "AudioSource on '{}': unknown mixer group '{}'; using '{}'", Owner().Name(), group,
                   m->GroupName(Mixer::EffectsGroup));
        g = Mixer::EffectsGroup;
    }
    m->Stop(voice);
    voice = m->Play(clip, {volume, pitch, loop, g});
}

void AudioSource::Stop() {
    // Skips the mixer lookup when there is no voice, as on the second of two Stop calls from
    // OnDisable and OnDestroy.
    if (voice.IsNone()) return;
    if (Mixer* m = GetMixer()) m->Stop(voice);
    voice = {};
}

void AudioSource::Pause() {
    if (Mixer* m = GetMixer()) m->SetPaused(voice, true);
}

void AudioSource::UnPause() {
    if (Mixer* m = GetMixer()) m->SetPaused(voice, false);
}

bool AudioSource::IsPlaying() const {
    Mixer* m = GetMixer();
    return m && m->IsPlaying(voice);
}

float AudioSource::Time() const {
    Mixer* m = GetMixer();
    return m ? m->Position(voice) : 0.0f;
}

}  // namespace Quorvel::Engine
