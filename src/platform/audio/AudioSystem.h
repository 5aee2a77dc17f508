#pragma once
// The audio engine system: owns the Mixer and the output device. With
// AudioOutput::Device it opens the SDL device and, when that fails, logs a
// warning and carries on silently on the null device. Once per frame (frame
// begin) the device is told the frame's real time, which is what moves voices
// on the null device.

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/core/EngineSystem.h"

namespace Quorvel::Engine {

class Runtime;

enum class AudioOutput { Device, Null };

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::Device, int sampleRate = 44100);
    ~AudioSystem() override;

    static AudioSystem* Of(Runtime& runtime);

    Mixer& GetMixer() { return *mixer; }
    AudioDevice& Device() { return *device; }

    void OnFrameBegin(Runtime& runtime) override;

private:
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<AudioDevice> device;  // pulls from mixer; destroyed first
};

}  // namespace Quorvel::Engine
