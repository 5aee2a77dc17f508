#pragma once
// Base of the input controllers: a component serving one control mode. The
// screen functions put pointer positions into the controllers' frame: screen
// pixels with the origin at the bottom-left and y up, so "up the screen" is +y
// like the world.

#include "controls/IInputController.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "types/EControlMode.h"

namespace Quorvel {

class InputControllerParent : public Engine::Component, public IInputController {
public:
    /// The mode this controller serves (authored).
    EControlMode ControlMode = EControlMode::None;

    bool IsInitialized() const override { return isInitialized; }
    void SetInitialized(bool value) override { isInitialized = value; }
    void Initialize() override {}
    void ModeUpdate() override {}
    void OnModeIn() override {}
    void OnModeOut() override {}

    /// The current screen size in pixels (the running Runtime's).
    static Engine::Vec2 ScreenSize();
    /// A pointer position (top-left origin, y down) turned to bottom-left origin, y up.
    static Engine::Vec2 ToScreenUp(Engine::Vec2 pointerPixels);
    /// A y-up screen point on the 1440 x 2960 reference canvas, relative to its
    /// centre. Taller screens than the reference stretch y so markers stay under
    /// the finger when the canvas matches width.
    static Engine::Vec2 ScreenToMarker(Engine::Vec2 screenUp, Engine::Vec2 screenSize);
    /// The aim for a drag from `start` to `end`: reversed (slingshot) when `flip`.
    static Engine::Vec2 DragVector(Engine::Vec2 start, Engine::Vec2 end, bool flip) {
        return flip ? start - end : end - start;
    }

private:
    bool isInitialized = false;
};

}  // namespace Quorvel
