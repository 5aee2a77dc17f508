/*
 * Drives a software joystick that SDL presents as a game controller. Attach starts the subsystem,
 * registers the device and opens it, undoing the earlier steps if a later one fails. SetButton and
 * SetStick write raw SDL values to the open joystick. Detach releases everything once, and a null
 * joystick marks the pad as gone, which turns later calls into no-ops.
 */
#include "platform/input/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/SdlPadButtons.h"

namespace Quorvel::Engine {
namespace {

SDL_Joystick* Stick(void* p) {
    return static_cast<SDL_Joystick*>(p);
}

// Clamps before scaling so that the result fits 16 bits: 0.5 gives 16384, and anything from 1
// upwards gives 32767.
Sint16 ToAxis(float v) {
    return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::unique_ptr<VirtualGamepad> VirtualGamepad::Attach() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error("Input", "cannot start SDL's game-controller layer: {}", SDL_GetError());
        return nullptr;
    }
    // A pad of the standard layout: SDL gives it a game-controller mapping from these counts.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Quorvel virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        Log::Error("Input", "cannot attach a virtual gamepad: {}", SDL_GetError());
        // Each successful SDL_InitSubSystem is counted by SDL and needs its own quit, on the
        // failure paths as well.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    std::unique_ptr<VirtualGamepad> pad(new VirtualGamepad());
    pad->deviceIndex = index;
    pad->joystick = SDL_JoystickOpen(index);
    if (!pad->joystick) {
        Log::Error("Input", "cannot open the virtual gamepad: {}", SDL_GetError());
        // The cleanup is done by hand here, because joystick is null and the destructor's Detach
        // returns at once.
        SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    // Triggers rest at their low end.
    SDL_JoystickSetVirtualAxis(Stick(pad->joystick), SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickSetVirtualAxis(Stick(pad->joystick), SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    return pad;
}

VirtualGamepad::~VirtualGamepad() {
    Detach();
}

void VirtualGamepad::Detach() {
    if (!joystick) return;
    // The instance id has to be read before the joystick is closed, since the handle is invalid
    // afterwards.
    const SDL_JoystickID id = SDL_JoystickInstanceID(Stick(joystick));
    SDL_JoystickClose(Stick(joystick));
    joystick = nullptr;
    // The device index may have moved since attaching; find the device by its instance.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualGamepad::SetButton(PadButton button, bool down) {
    if (!joystick) return;
    // Triggers are axes in SDL, so a press is played as a jump from one end of the range to the
    // other; the backend sees it as past half way.
    if (button == PadButton::LeftTrigger || button == PadButton::RightTrigger) {
        const int axis =
            button == PadButton::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        SDL_JoystickSetVirtualAxis(Stick(joystick), axis, down ? 32767 : -32768);
        return;
    }
    if (const SDL_GameControllerButton b = SdlPadButtons::Of(button); b != SDL_CONTROLLER_BUTTON_INVALID)
        SDL_JoystickSetVirtualButton(Stick(joystick), b, down ? 1 : 0);
}

void VirtualGamepad::SetStick(Vec2 stick) {
    if (!joystick) return;
    SDL_JoystickSetVirtualAxis(Stick(joystick), SDL_CONTROLLER_AXIS_LEFTX, ToAxis(stick.x));
    // SDL's y axis points down, so y is negated here and the backend negates it back when reading.
    SDL_JoystickSetVirtualAxis(Stick(joystick), SDL_CONTROLLER_AXIS_LEFTY, ToAxis(-stick.y));
}

}  // namespace Quorvel::Engine
