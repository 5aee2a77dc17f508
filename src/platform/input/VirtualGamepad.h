#pragma once
// A gamepad that exists only in software, attached to SDL's game-controller
// layer as if it were plugged in: tests and tools press its buttons and move
// its stick, and the game reads it through the same SdlGamepadBackend as a
// real pad. Detached when destroyed (as if pulled out).

#include <memory>

#include "platform/input/InputTypes.h"

namespace Quorvel::Engine {

class VirtualGamepad {
public:
    /// Null (with a log line) when SDL cannot attach a virtual device.
    static std::unique_ptr<VirtualGamepad> Attach();
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    /// Takes effect at the next frame's input phase, as a real pad's change would.
    void SetButton(PadButton button, bool down);
    /// Each axis in [-1, 1], y up.
    void SetStick(Vec2 stick);
    /// Pulls the pad out now; later calls do nothing.
    void Detach();

private:
    VirtualGamepad() = default;
    int deviceIndex = -1;
    void* joystick = nullptr;  // SDL_Joystick, owned here while attached
};

}  // namespace Quorvel::Engine
