#include "platform/input/VirtualGamepad.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Log.h"

namespace Quorvel::Engine {
namespace {

SDL_Joystick* Stick(void* p) {
    return static_cast<SDL_Joystick*>(p);
}

int SdlButton(PadButton b) {
    switch (b) {
        case PadButton::A:
            return SDL_CONTROLLER_BUTTON_A;
        case PadButton::B:
            return SDL_CONTROLLER_BUTTON_B;
        case PadButton::X:
            return SDL_CONTROLLER_BUTTON_X;
        case PadButton::Y:
            return SDL_CONTROLLER_BUTTON_Y;
        case PadButton::Back:
            return SDL_CONTROLLER_BUTTON_BACK;
        case PadButton::Start:
            return SDL_CONTROLLER_BUTTON_START;
        case PadButton::LeftShoulder:
            return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case PadButton::RightShoulder:
            return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
        case PadButton::DPadUp:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadButton::DPadDown:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadButton::DPadLeft:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadButton::DPadRight:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        default:
            return -1;  // triggers are axes
    }
}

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
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    std::unique_ptr<VirtualGamepad> pad(new VirtualGamepad());
    pad->deviceIndex = index;
    pad->joystick = SDL_JoystickOpen(index);
    if (!pad->joystick) {
        Log::Error("Input", "cannot open the virtual gamepad: {}", SDL_GetError());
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
    if (button == PadButton::LeftTrigger || button == PadButton::RightTrigger) {
        const int axis =
            button == PadButton::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        SDL_JoystickSetVirtualAxis(Stick(joystick), axis, down ? 32767 : -32768);
        return;
    }
    if (const int b = SdlButton(button); b >= 0) SDL_JoystickSetVirtualButton(Stick(joystick), b, down ? 1 : 0);
}

void VirtualGamepad::SetStick(Vec2 stick) {
    if (!joystick) return;
    SDL_JoystickSetVirtualAxis(Stick(joystick), SDL_CONTROLLER_AXIS_LEFTX, ToAxis(stick.x));
    SDL_JoystickSetVirtualAxis(Stick(joystick), SDL_CONTROLLER_AXIS_LEFTY, ToAxis(-stick.y));
}

}  // namespace Quorvel::Engine
