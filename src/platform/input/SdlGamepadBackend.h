#pragma once
// Gamepads through SDL's game-controller layer, which maps every known pad
// onto one layout. Pads are found by looking at SDL's device list each frame,
// so plugging one in or pulling it out while the game runs needs no event
// queue (headless runs have none). Starts and stops SDL's game-controller
// subsystem itself; SDL types stay inside the implementation.

#include <map>
#include <memory>

#include "platform/input/GamepadBackend.h"

namespace Quorvel::Engine {

class SdlGamepadBackend final : public GamepadBackend {
public:
    /// Null (with a log line) when SDL's game-controller layer cannot start.
    static std::unique_ptr<SdlGamepadBackend> Create();
    ~SdlGamepadBackend() override;
    SdlGamepadBackend(const SdlGamepadBackend&) = delete;
    SdlGamepadBackend& operator=(const SdlGamepadBackend&) = delete;

    int Poll(PadState& state) override;

private:
    SdlGamepadBackend() = default;
    void Refresh();

    std::map<int, void*> open;  // joystick instance id -> SDL_GameController, owned here
};

}  // namespace Quorvel::Engine
