#pragma once
// A device that produces no sound but moves every voice on by the frame's
// real time, so that sounds end (IsPlaying turns false) when they would on a
// speaker. Used by tests, headless runs and when no device can be opened.

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace Quorvel::Engine {

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(Mixer& mixer) : mixer(mixer) {}
    std::string_view Name() const override { return "null"; }
    bool IsSilent() const override { return true; }
    void Update(float realSeconds) override { mixer.Advance(realSeconds); }

private:
    Mixer& mixer;
};

}  // namespace Quorvel::Engine
