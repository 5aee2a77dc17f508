#pragma once
// Gamepads as the platform reports them, read once per frame by the InputSystem.
// A backend keeps its own list of connected pads (they come and go while the
// game runs) and reports their merged state.

#include "platform/input/InputTypes.h"

namespace Quorvel::Engine {

class GamepadBackend {
public:
    virtual ~GamepadBackend() = default;
    /// Picks up pads plugged in or pulled out since the last call and fills `state`
    /// with what the connected ones show now. Returns how many are connected.
    virtual int Poll(PadState& state) = 0;
};

}  // namespace Quorvel::Engine
