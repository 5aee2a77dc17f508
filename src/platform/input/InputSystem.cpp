/*
 * OnInput turns one frame's raw events into lasting state (touches, held keys, pads) and into
 * edges that hold for that frame only. It clears the previous edges, drains the backend, appends
 * what was injected, and replays the lot in order through ApplyPointer and the key loop. ReadPads
 * then polls the pads and finds their edges by comparing with the merged state kept from the frame
 * before.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace Quorvel::Engine {

InputSystem::InputSystem(std::unique_ptr<InputBackend> b) : backend(std::move(b)) {}

InputSystem::~InputSystem() = default;

InputSystem* InputSystem::Of(Runtime& runtime) {
    return runtime.GetSystem<InputSystem>();
}

// Updates touches and records the event in frameEvents. Move, Up and Cancel for an id that has no
// touch are dropped. A Down and Up within one frame leave nothing in touches, yet both stay in
// frameEvents.
void InputSystem::ApplyPointer(const PointerEvent& e) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.pointerId == e.pointerId; });
    switch (e.phase) {
        case PointerPhase::Down:
            if (it != touches.end()) {
                // A second Down for a finger already down: treat it as a move.
                it->position = e.position;
                frameEvents.push_back({e.pointerId, PointerPhase::Move, e.position});
                return;
            }
            touches.push_back({e.pointerId, e.position, PointerPhase::Down});
            break;
        case PointerPhase::Move:
            if (it == touches.end()) return;  // hover without a press is not a touch
            it->position = e.position;
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (it == touches.end()) return;
            touches.erase(it);
            break;
    }
    frameEvents.push_back(e);
}

void InputSystem::ReadPads() {
    PadState now;
    gamepadCount = padBackend ? padBackend->Poll(now) : 0;
    for (std::size_t i = 0; i < padPressed.size(); ++i) {
        const bool down = now.held[i] || injectedPad.held[i];
        // pad still holds the last frame's merged state here, so it must not be overwritten until
        // this loop is done.
        padPressed[i] = down && !pad.held[i];
        padReleased[i] = !down && pad.held[i];
        now.held[i] = down;
    }
    if (injectedPad.leftStick.Length() > now.leftStick.Length()) now.leftStick = injectedPad.leftStick;
    // A radial dead zone, rescaled so that deflection still starts from zero at its edge.
    const float length = now.leftStick.Length();
    if (length < StickDeadZone) {
        now.leftStick = {};
    } else {
        // A deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; multiplying by 0.5 / 0.6 then sets
        // that length and keeps the direction. The cap covers diagonals, whose length can pass 1.
        const float scaled = std::min((length - StickDeadZone) / (1.0f - StickDeadZone), 1.0f);
        now.leftStick = now.leftStick * (scaled / length);
    }
    pad = now;
}

void InputSystem::OnInput(Runtime& runtime) {
    frameEvents.clear();
    pressed.fill(false);
    released.fill(false);
    for (Touch& t : touches) t.phase = PointerPhase::Move;

    std::vector<PointerEvent> pointers;
    std::vector<std::pair<Key, bool>> keys;
    bool quit = false;
    int focus = 0, width = 0, height = 0;
    typedText.clear();
    if (backend) {
        backend->Poll(pointers, keys, quit, focus, width, height);
        backend->TakeText(typedText);
    }
    // Injected positions are already the game's pixels; the platform's are window points.
    if (mapped) {
        for (PointerEvent& e : pointers) e.position = e.position * pointScale - pointOrigin;
    }
    typedText += injectedText;
    injectedText.clear();
    pointers.insert(pointers.end(), injectedPointers.begin(), injectedPointers.end());
    keys.insert(keys.end(), injectedKeys.begin(), injectedKeys.end());
    injectedPointers.clear();
    injectedKeys.clear();
    if (injectedFocus != 0) focus = injectedFocus;
    injectedFocus = 0;

    for (const PointerEvent& e : pointers) ApplyPointer(e);
    for (auto [key, down] : keys) {
        const std::size_t i = Index(key);
        // Comparing with held keeps a repeated down from counting as a new press. A key that goes
        // down and up in one frame sets both pressed and released and ends up not held.
        if (down && !held[i]) pressed[i] = true;
        if (!down && held[i]) released[i] = true;
        held[i] = down;
    }
    ReadPads();
    if (width > 0 && height > 0 && !mapped) runtime.SetScreenSize(width, height);
    if (focus != 0) runtime.SetFocus(focus > 0);
    if (quit) runtime.RequestQuit();
}

}  // namespace Quorvel::Engine
