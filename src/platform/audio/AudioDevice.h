#pragma once
// Where the mixer's output goes. A device pulls from the Mixer it was opened
// with; the Mixer must outlive it.

#include <string_view>

namespace Quorvel::Engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string_view Name() const = 0;
    /// True when nothing reaches a speaker (the null device).
    virtual bool IsSilent() const = 0;
    /// Called once per frame on the main thread with the frame's real seconds.
    virtual void Update(float /*realSeconds*/) {}
};

}  // namespace Quorvel::Engine
