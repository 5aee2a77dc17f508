#pragma once
// The controller of mode Hyper (normal play): press anywhere, drag and release
// to throw the ball in the dragged direction. A press with a point left (or
// with the ball resting in the catch zone) slows time while it is held; a
// press without points blinks the warning and shoots nothing.
//
// Fingers are counted: a second finger is ignored and a press is only released
// once every finger is up. When the device loses a touch without telling the
// UI, a touch-count mismatch that lasts two frames in a row drops the press.

#include <string>

#include "controls/InputControllerParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

class NoHyperWarningElement;

struct HyperInputControllerState;

class HyperInputController final : public InputControllerParent {
public:
    HyperInputController() { ControlMode = EControlMode::Hyper; }

    /// Inside the catch zone the shot goes through the gauge (true) or is a free push.
    bool SPEND_HYPERGAUGE_IN_CATCH_ZONE = true;
    /// The input pad (an object with a TouchInputPad); shown while this mode is current.
    Engine::Ref<Engine::GameObject> TargetInputPadUI;
    Engine::Ref<NoHyperWarningElement> HyperWarning;
    /// Template spawned on the ball while a hyper press is held (empty: none).
    std::string HyperHoldParticle;
    Engine::Ref<Engine::RectTransform> BeginPointMarker;
    Engine::Ref<Engine::RectTransform> DragPointMarker;
    /// The aiming arrow in the world; it points along its local +x.
    Engine::Ref<Engine::GameObject> DirectionMarker;

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static HyperInputControllerState& State();

    /// Speed of a free push from the catch zone, before the run's speed bonus.
    static constexpr float CatchPushVelocity = 120.0f;

    void Initialize() override;
    void OnModeIn() override;
    void OnModeOut() override;
    void ModeUpdate() override;
    void LateUpdate() override;

    // Touch entry points (pointer positions in window pixels, y down).
    void OnTouchDown(Engine::Vec2 pointerPixels);
    void OnBeginDrag(Engine::Vec2 pointerPixels);
    void OnDragging(Engine::Vec2 pointerPixels);
    void OnEndDrag(Engine::Vec2 pointerPixels);
    void OnTouchUp();

    bool IsValid() const { return valid; }
    bool IsValidHyper() const { return validHyper; }
    bool ShowsDirection() const { return showDirection; }
    bool ChecksInputError() const { return inputErrorCheck; }

private:
    void HideMarkers();
    bool LongEnough() const;
    int DeviceTouchCount() const;
    bool MouseHeld() const;
    void SpawnHoldParticle();
    void DropHoldParticle();

    bool valid = false;
    bool validHyper = false;
    bool ending = false;
    bool showDirection = false;
    Engine::Vec2 startPosition;
    Engine::Vec2 endPosition;
    Engine::Vec2 direction;
    bool inputErrorCheck = false;
    Engine::Ref<Engine::GameObject> holdParticle;
};

}  // namespace Quorvel
