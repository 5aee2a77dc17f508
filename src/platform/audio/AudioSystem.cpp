/*
 * Ties a mixer to one output device and passes each frame's real time on to it. The device pulls
 * from the mixer by reference, so the mixer is made first and outlives it.
 */
#include "platform/audio/AudioSystem.h"

#include <string>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SynthesisQueue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Quorvel::Engine {

AudioSystem::AudioSystem(AudioOutput output, int sampleRate) : mixer(std::make_unique<Mixer>(sampleRate)) {
    if (output == AudioOutput::Device) {
        std::string error;
        device = SdlAudioDevice::Open(*mixer, error);
        if (!device) Log::Warning("Audio", "cannot open the audio device ({}); playing silently", error);
    }
    // Covers both a requested null output and a failed open, so device is never null after this
    // line and OnFrameBegin can use it unchecked.
    if (!device) device = std::make_unique<NullAudioDevice>(*mixer);
    Log::Info("Audio", "output: {} at {} Hz", device->Name(), mixer->SampleRate());
}

AudioSystem::~AudioSystem() {
    device.reset();
}

AudioSystem* AudioSystem::Of(Runtime& runtime) {
    return runtime.GetSystem<AudioSystem>();
}

void AudioSystem::OnFrameBegin(Runtime& runtime) {
    device->Update(runtime.GetTime().unscaledDeltaTime);
    // On a silent output the queue's problems are not taken, so nothing is logged for them.
    if (!device->IsSilent()) {
        for (const std::string& problem : SynthesisQueue::Shared().TakeProblems()) Log::Warning("Audio", "{}", problem);
    }
}

}  // namespace Quorvel::Engine
