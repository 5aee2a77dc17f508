#pragma once
// Input from SDL's event queue: the left mouse button is finger 0, touch
// fingers are 1, 2, ... in the order they went down, keys map to Key, typed
// text is kept for text fields, and window focus, resize and quit events are
// passed on. Needs SDL video started (the window device does that);
// touch-synthesised mouse events are ignored so a finger is not counted twice.

#include <cstdint>
#include <map>
#include <string>

#include "platform/input/InputSystem.h"

namespace Quorvel::Engine {

class SdlInputBackend final : public InputBackend {
public:
    void Poll(std::vector<PointerEvent>& pointers, std::vector<std::pair<Key, bool>>& keys, bool& quit,
              int& focusChange, int& resizedWidth, int& resizedHeight) override;
    void TakeText(std::string& out) override;

    /// Key for an SDL keycode (SDL_Keycode), Key::Unknown when unmapped.
    static Key MapKey(std::int32_t sdlKeycode);

private:
    int PointerFor(std::int64_t fingerId, bool create);

    bool mouseDown = false;
    std::map<std::int64_t, int> fingers;  // SDL finger id -> pointer id
    std::string typed;
};

}  // namespace Quorvel::Engine
