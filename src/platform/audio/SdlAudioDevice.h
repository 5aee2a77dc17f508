#pragma once
// An SDL audio device: 44100 Hz (or the mixer's rate) stereo float, whose
// callback pulls Mixer::Mix on SDL's audio thread. SDL converts when the
// hardware wants another format.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace Quorvel::Engine {

class SdlAudioDevice final : public AudioDevice {
public:
    /// Opens the default output device and starts it; null (with the reason in
    /// `error`) when SDL's audio cannot start.
    static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view Name() const override { return driver; }
    bool IsSilent() const override { return false; }

private:
    struct OpenKey {};

public:
    SdlAudioDevice(OpenKey, Mixer& mixer);

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    Mixer& mixer;
    std::uint32_t device = 0;  // SDL_AudioDeviceID
    std::string driver;
};

}  // namespace Quorvel::Engine
