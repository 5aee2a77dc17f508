#pragma once
// Collects input once per frame (phase 1) from a backend (SDL events, or none
// in headless runs) plus anything injected by tests and the bot, and exposes
// this frame's touches, pointer events and key states. Window events (focus,
// resize, quit) are forwarded to the Runtime.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/GamepadBackend.h"
#include "platform/input/InputTypes.h"

namespace Quorvel::Engine {

class Runtime;

struct Touch {
    int pointerId = 0;
    Vec2 position;
    PointerPhase phase = PointerPhase::Down;  // Down on its first frame, Move while held
};

/// Raw events from the platform, drained once per frame.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    /// Appends what happened since the last call.
    virtual void Poll(std::vector<PointerEvent>& pointers, std::vector<std::pair<Key, bool>>& keys, bool& quit,
                      int& focusChange /* -1 lost, +1 gained, 0 none */, int& resizedWidth, int& resizedHeight) = 0;
    /// Appends the text typed since the last call (UTF-8), after Poll.
    virtual void TakeText(std::string& typed) { (void)typed; }
};

class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(std::unique_ptr<InputBackend> backend = nullptr);
    ~InputSystem() override;

    static InputSystem* Of(Runtime& runtime);

    // This frame's state.
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const std::vector<Touch>& Touches() const { return touches; }
    const std::vector<PointerEvent>& PointerEvents() const { return frameEvents; }
    bool GetKey(Key k) const { return held[Index(k)]; }
    bool GetKeyDown(Key k) const { return pressed[Index(k)]; }
    bool GetKeyUp(Key k) const { return released[Index(k)]; }
    /// The device back key (Escape on desktop, B on a gamepad) went down this frame.
    bool BackPressed() const { return GetKeyDown(Key::Escape) || GetPadDown(PadButton::B); }
    /// The device back key came up this frame: the moment a press of it counts, everywhere alike.
    bool BackReleased() const { return GetKeyUp(Key::Escape) || GetPadUp(PadButton::B); }

    // Gamepads, merged over every connected pad (see PadState).
    int GamepadCount() const { return gamepadCount; }
    bool GetPad(PadButton b) const { return pad.held[PadIndex(b)]; }
    bool GetPadDown(PadButton b) const { return padPressed[PadIndex(b)]; }
    bool GetPadUp(PadButton b) const { return padReleased[PadIndex(b)]; }
    /// The left stick, each axis in [-1, 1], y up; zero inside the dead zone.
    Vec2 LeftStick() const { return pad.leftStick; }
    /// Maps the platform's pointer positions (window points) into the game's pixels: position times
    /// `pixelsPerPoint`, less `origin` (where a letter-boxed game starts). Once set, window resizes are left
    /// to whoever keeps the mapping (the screen size follows the drawing surface, not the window).
    void SetPointerMapping(float pixelsPerPoint, Vec2 origin) {
        pointScale = pixelsPerPoint;
        pointOrigin = origin;
        mapped = true;
    }
    /// Reads pads from now on (the SDL game-controller layer, or none).
    void SetGamepadBackend(std::unique_ptr<GamepadBackend> pads) { padBackend = std::move(pads); }
    /// Stick deflection below this reads as zero, so a worn stick does not drift.
    static constexpr float StickDeadZone = 0.2f;
    /// The text typed this frame (UTF-8, as the keyboard layout gives it); text fields read it.
    const std::string& TypedText() const { return typedText; }

    // Injection, delivered at the next frame's input phase in the order given.
    void InjectPointer(const PointerEvent& e) { injectedPointers.push_back(e); }
    void InjectPointer(int pointerId, PointerPhase phase, Vec2 position) {
        InjectPointer({pointerId, phase, position});
    }
    void InjectKey(Key k, bool down) { injectedKeys.emplace_back(k, down); }
    void InjectFocus(bool focused) { injectedFocus = focused ? 1 : -1; }
    void InjectText(std::string_view text) { injectedText += text; }
    /// Held until injected up, as a pad that is not really there; merged with real pads.
    void InjectPad(PadButton b, bool down) { injectedPad.held[PadIndex(b)] = down; }
    void InjectStick(Vec2 stick) { injectedPad.leftStick = stick; }

    void OnInput(Runtime& runtime) override;

private:
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    static std::size_t PadIndex(PadButton b) { return static_cast<std::size_t>(b); }
    void ApplyPointer(const PointerEvent& e);
    void ReadPads();

    std::unique_ptr<InputBackend> backend;
    std::vector<Touch> touches;
    std::vector<PointerEvent> frameEvents;
    std::vector<PointerEvent> injectedPointers;
    std::vector<std::pair<Key, bool>> injectedKeys;
    int injectedFocus = 0;
    std::string typedText;
    std::string injectedText;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> pressed{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> released{};
    float pointScale = 1.0f;
    Vec2 pointOrigin;
    bool mapped = false;
    std::unique_ptr<GamepadBackend> padBackend;
    PadState pad;
    PadState injectedPad;
    int gamepadCount = 0;
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> padPressed{};
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> padReleased{};
};

}  // namespace Quorvel::Engine
