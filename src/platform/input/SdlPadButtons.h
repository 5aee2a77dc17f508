#pragma once
// Which SDL game-controller button each PadButton is, for the SDL gamepad code
// inside this module only (it includes SDL). The triggers are axes in SDL and
// are not listed.

#include <SDL.h>

#include <utility>

#include "platform/input/InputTypes.h"

namespace Quorvel::Engine::SdlPadButtons {

inline constexpr std::pair<PadButton, SDL_GameControllerButton> Table[] = {
    {PadButton::A, SDL_CONTROLLER_BUTTON_A},
    {PadButton::B, SDL_CONTROLLER_BUTTON_B},
    {PadButton::X, SDL_CONTROLLER_BUTTON_X},
    {PadButton::Y, SDL_CONTROLLER_BUTTON_Y},
    {PadButton::Back, SDL_CONTROLLER_BUTTON_BACK},
    {PadButton::Start, SDL_CONTROLLER_BUTTON_START},
    {PadButton::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {PadButton::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {PadButton::DPadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadButton::DPadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadButton::DPadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadButton::DPadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

/// The SDL button, or SDL_CONTROLLER_BUTTON_INVALID for a trigger.
inline SDL_GameControllerButton Of(PadButton button) {
    for (auto [pad, sdl] : Table) {
        if (pad == button) return sdl;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace Quorvel::Engine::SdlPadButtons
