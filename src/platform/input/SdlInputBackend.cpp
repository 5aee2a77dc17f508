/*
 * Drains SDL's event queue and translates it into the engine's pointer and key events. Poll
 * handles the events in queue order, using MapKey for keycodes and PointerFor for touch fingers.
 * The mouse button state, the finger ids and the typed text outlive a single call, so a drag or a
 * touch can span many polls. Text gathers in typed until TakeText hands it over.
 */
#include "platform/input/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>

namespace Quorvel::Engine {

// Letters, digits and function keys are mapped by offset, which relies on both SDL's keycodes and
// the Key enumerators being consecutive in these ranges. SDLK_c is SDLK_a + 2 and so becomes
// Key::A + 2, which is Key::C.
Key SdlInputBackend::MapKey(std::int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        // The back key of Android devices arrives as its own keycode and is treated as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        default:
            return Key::Unknown;
    }
}

// Returns the pointer id of a finger, or -1 for an unknown finger when create is false.
int SdlInputBackend::PointerFor(std::int64_t fingerId, bool create) {
    if (auto it = fingers.find(fingerId); it != fingers.end()) return it->second;
    if (!create) return -1;
    // The lowest free id above the mouse's 0.
    int id = 1;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers[fingerId] = id;
    return id;
}

void SdlInputBackend::Poll(std::vector<PointerEvent>& pointers, std::vector<std::pair<Key, bool>>& keys, bool& quit,
                           int& focusChange, int& resizedWidth, int& resizedHeight) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                // When focus changes more than once between two polls, the last change is the one
                // reported. The same goes for the size below.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChange = 1;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusChange = -1;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    resizedWidth = e.window.data1;
                    resizedHeight = e.window.data2;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown = true;
                pointers.push_back(
                    {0, PointerPhase::Down, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                // Motion without the left button held is hover and is not reported.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
                pointers.push_back(
                    {0, PointerPhase::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_MOUSEBUTTONUP:
                // An up whose down was never seen is ignored, so each Up for pointer 0 follows a
                // Down.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
                mouseDown = false;
                pointers.push_back(
                    {0, PointerPhase::Up, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger coordinates are normalized to the window.
                int w = 0, h = 0;
                if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
                // An event may name no known window; the window under the mouse then supplies the
                // size.
                if (w == 0 || h == 0) {
                    if (SDL_Window* win = SDL_GetMouseFocus()) SDL_GetWindowSize(win, &w, &h);
                }
                // In a window 1280 wide, an x of 0.5 becomes 640.
                const Vec2 pos{e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
                // Only a finger going down may claim a new id; a motion or up from an unknown
                // finger yields -1 and is dropped.
                const int id = PointerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (id < 0) break;
                PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                     : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
                pointers.push_back({id, phase, pos});
                // The id is released after the Up has been queued with it, which makes it
                // available to the next finger.
                if (phase == PointerPhase::Up) fingers.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_TEXTINPUT:
                typed += e.text.text;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // The system's auto-repeat is dropped, so a key held down gives a single down
                // event.
                if (e.key.repeat) break;
                Key k = MapKey(e.key.keysym.sym);
                if (k != Key::Unknown) keys.emplace_back(k, e.type == SDL_KEYDOWN);
                break;
            }
            default:
                break;
        }
    }
}

void SdlInputBackend::TakeText(std::string& out) {
    out += typed;
    typed.clear();
}

}  // namespace Quorvel::Engine
