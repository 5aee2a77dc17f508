/*
 * Reads all connected SDL game controllers and merges them into one PadState. Each Poll has SDL
 * update its device state, lets Refresh close the pads that left and open the new ones, and then
 * folds every open pad into the caller's state. The open map, keyed by joystick instance id,
 * decides which pads are already known. Create must succeed in starting the SDL subsystem before
 * an object exists, and the destructor stops it again.
 */
#include "platform/input/SdlGamepadBackend.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/SdlPadButtons.h"

namespace Quorvel::Engine {
namespace {

SDL_GameController* Pad(void* p) {
    return static_cast<SDL_GameController*>(p);
}

// SDL's range is lopsided: -32768 / 32767 falls just below -1, so the result is clamped there.
float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return std::max(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f, -1.0f);
}

}  // namespace

std::unique_ptr<SdlGamepadBackend> SdlGamepadBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Input", "gamepads are not available: {}", SDL_GetError());
        return nullptr;
    }
    // State is read each frame; events would only pile up in runs that never drain the queue.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
    return std::unique_ptr<SdlGamepadBackend>(new SdlGamepadBackend());
}

SdlGamepadBackend::~SdlGamepadBackend() {
    // The controllers are closed while the subsystem that owns them is still running.
    for (auto& [id, pad] : open) SDL_GameControllerClose(Pad(pad));
    open.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepadBackend::Refresh() {
    for (auto it = open.begin(); it != open.end();) {
        if (SDL_GameControllerGetAttached(Pad(it->second))) {
            ++it;
            continue;
        }
        Log::Info("Input", "gamepad {} removed", it->first);
        SDL_GameControllerClose(Pad(it->second));
        it = open.erase(it);
    }
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const int id = SDL_JoystickGetDeviceInstanceID(i);
        // A device index can change as pads come and go, but an instance id stays with its
        // connection, so the id tells whether a pad is already open.
        if (id < 0 || open.count(id) || !SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (!pad) {
            Log::Warning("Input", "cannot open gamepad {}: {}", i, SDL_GetError());
            continue;
        }
        const char* name = SDL_GameControllerName(pad);
        Log::Info("Input", "gamepad {} connected: {}", id, name ? name : "(unnamed)");
        open.emplace(id, pad);
    }
}

int SdlGamepadBackend::Poll(PadState& state) {
    SDL_GameControllerUpdate();  // also notices devices that came or went
    Refresh();
    for (auto& [id, p] : open) {
        SDL_GameController* pad = Pad(p);
        for (auto [button, sdl] : SdlPadButtons::Table) {
            // Buttons are only ever set here, not cleared, so one pad's released button cannot
            // undo another's held one.
            if (SDL_GameControllerGetButton(pad, sdl)) state.held[static_cast<int>(button)] = true;
        }
        if (Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0.5f)
            state.held[static_cast<int>(PadButton::LeftTrigger)] = true;
        if (Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.5f)
            state.held[static_cast<int>(PadButton::RightTrigger)] = true;
        // SDL's y axis points down; ours points up like the world.
        const Vec2 stick{Axis(pad, SDL_CONTROLLER_AXIS_LEFTX), -Axis(pad, SDL_CONTROLLER_AXIS_LEFTY)};
        // On equal deflection the pad visited first wins, which is the one with the lower instance
        // id.
        if (stick.Length() > state.leftStick.Length()) state.leftStick = stick;
    }
    return static_cast<int>(open.size());
}

}  // namespace Quorvel::Engine
