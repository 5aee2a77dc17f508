/*
 * Turns pad events into a press, an aim and a shot. Initialize binds the pad's callbacks; the
 * first finger down decides whether the press is valid, dragging records the start and end points,
 * LateUpdate draws the aim from them, and the release sends the normalised direction out as an
 * event. The finger count gates each step: a second finger blocks dragging, and the shot needs the
 * count back at zero, so the pad has to report the up before the end of the drag. ModeUpdate
 * checks that count against the devices, and HideMarkers is the shared way back to idle.
 */
#include "controls/HyperInputController.h"

#include <algorithm>

#include "content/Library.h"
#include "controls/ControlSeams.h"
#include "controls/ControlledBall.h"
#include "controls/HyperInputControllerState.h"
#include "controls/InputStateManager.h"
#include "controls/TouchInputManager.h"
#include "controls/TouchInputPad.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/TimeScaleManager.h"
#include "hyper/HyperCounterController.h"
#include "hyper/NoHyperWarningElement.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UISystem.h"
#include "replay/ReplayTape.h"
#include "state/GameState.h"

namespace Quorvel {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
// Markers are switched through their owning object; a ref that yields null is skipped.
void SetActive(const Engine::Ref<Engine::RectTransform>& marker, bool active) {
    if (Engine::RectTransform* m = marker.Get()) m->Owner().SetActive(active);
}
void PlaceMarker(const Engine::Ref<Engine::RectTransform>& marker, Engine::Vec2 screenUp) {
    if (Engine::RectTransform* m = marker.Get()) {
        m->AnchoredPosition = InputControllerParent::ScreenToMarker(screenUp, InputControllerParent::ScreenSize());
    }
}
void SlowForHyper() {
    TimeScaleManager::SetHyperSlow(Library::TimeScale().OnHyper);
}
int GaugeCount() {
    const HyperCounterController* gauge = HyperCounterController::Instance();
    return gauge ? gauge->HyperCount() : 0;
}
}  // namespace

// The callbacks hold a raw this, so the controller has to live as long as the pad can call them. A
// pad object without a TouchInputPad leaves the mode without touch input.
void HyperInputController::Initialize() {
    Engine::GameObject* pad = TargetInputPadUI.Get();
    TouchInputPad* touch = pad ? pad->GetComponent<TouchInputPad>() : nullptr;
    if (!touch) return;
    touch->Pad = EReplayPad::Hyper;
    touch->Down = [this](const Engine::PointerEventData& e) { OnTouchDown(e.position); };
    touch->Up = [this](const Engine::PointerEventData&) { OnTouchUp(); };
    touch->BeginDrag = [this](const Engine::PointerEventData& e) { OnBeginDrag(e.position); };
    touch->Drag = [this](const Engine::PointerEventData& e) { OnDragging(e.position); };
    touch->EndDrag = [this](const Engine::PointerEventData& e) { OnEndDrag(e.position); };
}

// Counting restarts at zero, so a finger still down from before the mode change is forgotten; its
// later up is absorbed by the clamp in OnTouchUp.
void HyperInputController::OnModeIn() {
    State().onTouchCount = 0;
    valid = false;
    ending = false;
    startPosition = {};
    endPosition = {};
    SetActive(TargetInputPadUI, true);
}

void HyperInputController::OnModeOut() {
    State().onTouchCount = 0;
    SetActive(TargetInputPadUI, false);
    showDirection = false;
    SetActive(BeginPointMarker, false);
    SetActive(DragPointMarker, false);
    HideMarkers();
    TimeScaleManager::ResetHyperSlow();
}

void HyperInputController::OnTouchDown(Engine::Vec2) {
    Engine::Log::Info("Input", "ON TOUCH DOWN AT HYPER INPUT MODE");
    State().onTouchCount += 1;
    // Later fingers are counted but cannot change what the first press decided.
    if (State().onTouchCount > 1) return;
    const bool inCatchZone = InputStateManager::IsInCatchZone();
    // The catch zone is tested before the gauge, so a press there is valid even with no points.
    // validHyper stays false for it, which keeps the hold particle and the slowed music for gauge
    // presses.
    if (inCatchZone) {
        valid = true;
        validHyper = false;
        SlowForHyper();
    } else if (ControlsRun().HasHyperShot()) {
        valid = true;
        validHyper = true;
        SlowForHyper();
        SpawnHoldParticle();
    } else {
        valid = false;
        validHyper = false;
        Events().Ball.OnMissHyperShot.Invoke();
        if (NoHyperWarningElement* warning = HyperWarning.Get()) warning->Blink();
    }
    // Raised after valid and the slowdown are set, so listeners see the finished press.
    if (inCatchZone) Events().Ball.OnCatchValid.Invoke();
}

void HyperInputController::OnBeginDrag(Engine::Vec2 pointerPixels) {
    if (!valid || State().onTouchCount >= 2) return;
    if (validHyper) ControlsFeel().SetMusicSlow(true);
    startPosition = ToScreenUp(pointerPixels);
    // Equal points give a drag length of zero, which keeps the arrow hidden until OnDragging moves
    // the end.
    endPosition = startPosition;
    PlaceMarker(BeginPointMarker, startPosition);
    SetActive(BeginPointMarker, true);
    Events().QV.ShowHyperHUD.Invoke(GaugeCount());
    SlowForHyper();
}

// Measures in screen pixels against a hundredth of the UI drag threshold: with the fallback of 10,
// a drag counts once it is longer than 0.1 pixel.
bool HyperInputController::LongEnough() const {
    float threshold = 10.0f;
    if (Engine::Runtime* rt = Engine::Runtime::CurrentOrNull()) {
        if (const Engine::UISystem* ui = rt->GetSystem<Engine::UISystem>()) threshold = ui->DragThreshold;
    }
    return (endPosition - startPosition).Length() > threshold / 100.0f;
}

void HyperInputController::OnDragging(Engine::Vec2 pointerPixels) {
    if (!valid || State().onTouchCount > 1) return;
    endPosition = ToScreenUp(pointerPixels);
    // Showing the aim latches: bringing the finger back to the start does not hide it again. The
    // release tests the length anew.
    if (!showDirection && LongEnough()) {
        showDirection = true;
        SetActive(DirectionMarker, true);
        SetActive(DragPointMarker, true);
    }
}

void HyperInputController::LateUpdate() {
    if (!showDirection) return;
    PlaceMarker(DragPointMarker, endPosition);
    direction = DragVector(startPosition, endPosition, TouchInputManager::IsFlipped());
    Engine::GameObject* arrow = DirectionMarker.Get();
    if (!arrow) return;
    if (Engine::GameObject* ball = ControlledBall::Live()) {
        arrow->GetTransform().SetPosition(ball->GetTransform().Position());
    }
    // The angle is taken from +x, the way the unrotated arrow points: an aim of (0, 1) gives 90
    // degrees, and the same drag flipped, (0, -1), gives -90.
    arrow->GetTransform().SetEulerAngles({0.0f, 0.0f, std::atan2(direction.y, direction.x) * Engine::Rad2Deg});
}

void HyperInputController::OnEndDrag(Engine::Vec2 pointerPixels) {
    // OnTouchUp lowers the count but leaves valid set, so the release can still be judged here.
    // With another finger down the count is above zero and no shot leaves.
    if (!valid || State().onTouchCount > 0) return;
    ending = true;
    endPosition = ToScreenUp(pointerPixels);
    TimeScaleManager::ResetHyperSlow();
    // A drag that ends too near its start has no usable direction; it sends nothing and falls
    // through to HideMarkers, which cancels the press.
    if (LongEnough()) {
        const Engine::Vec2 d = DragVector(startPosition, endPosition, TouchInputManager::IsFlipped()).Normalized();
        // The zone is read again at release, because the ball may have entered or left it since
        // the press.
        if (InputStateManager::IsInCatchZone()) {
            if (SPEND_HYPERGAUGE_IN_CATCH_ZONE) {
                Events().QV.SendHyperDirection.Invoke(d);
            } else {
                // The bonus is a fraction added to one: a rate of 0.5 gives 1.5 * 120 = 180.
                const float force = (1.0f + ControlsRun().AdditionalBallSpeedRate()) * CatchPushVelocity;
                Events().Ball.FastMove.Invoke(d, force);
            }
            TimeScaleManager::ResetCatchSlow();
        } else {
            Events().QV.SendHyperDirection.Invoke(d);
        }
        Events().Ball.BackBlast.Invoke(d);
    }
    valid = false;
    ending = false;
    HideMarkers();
}

void HyperInputController::OnTouchUp() {
    State().onTouchCount -= 1;
    Engine::Log::Info("Input", "HYPER TOUCH INPUT : TOUCH COUNT = {}", State().onTouchCount);
    // An up that arrives after the count was forced to zero would make it -1; clamping keeps the
    // next press at exactly 1, which OnTouchDown needs to accept it.
    if (State().onTouchCount <= 0) {
        TimeScaleManager::ResetHyperSlow();
        State().onTouchCount = 0;
        DropHoldParticle();
    }
}

// Used by mode exit, drag end and the lost-touch check, so it undoes every effect of a press,
// whether or not a drag had begun. It leaves onTouchCount alone; callers that abandon a press must
// bring that to zero themselves.
void HyperInputController::HideMarkers() {
    ControlsFeel().SetMusicSlow(false);
    valid = false;
    validHyper = false;
    ending = false;
    showDirection = false;
    SetActive(BeginPointMarker, false);
    SetActive(DragPointMarker, false);
    SetActive(DirectionMarker, false);
    TimeScaleManager::ResetHyperSlow();
    DropHoldParticle();
    Events().QV.HideHyperHUD.Invoke();
}

// Without an input system this returns the controller's own count, so ModeUpdate finds no
// mismatch.
int HyperInputController::DeviceTouchCount() const {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    const Engine::InputSystem* input = rt ? rt->GetSystem<Engine::InputSystem>() : nullptr;
    return input ? input->TouchCount() : State().onTouchCount;
}

bool HyperInputController::MouseHeld() const {
    // The mouse is pointer 0; fingers have other ids.
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    const Engine::InputSystem* input = rt ? rt->GetSystem<Engine::InputSystem>() : nullptr;
    if (!input) return false;
    const auto& touches = input->Touches();
    return std::any_of(touches.begin(), touches.end(), [](const Engine::Touch& t) { return t.pointerId == 0; });
}

void HyperInputController::ModeUpdate() {
    // What the devices say is an input like the touches themselves: the tape keeps it, so a playback
    // settles a lost touch on the frame the recorded run did.
    const std::uint8_t level =
        ReplayTape::PassLevel(EReplayAction::TouchCount, 0,
                              static_cast<std::uint8_t>(std::min(DeviceTouchCount(), 127) | (MouseHeld() ? 128 : 0)));
    // The low seven bits carry the touch count, capped at 127 so it cannot spill into the top bit,
    // which is the mouse flag: two touches with the mouse held pack to 130 and unpack to 2 and
    // true.
    const int deviceCount = level & 127;
    const bool mouseHeld = (level & 128) != 0;
    // The flag was raised on the previous frame and the counts still differ, so the press is
    // dropped. Draining the count through OnTouchUp runs the normal release steps for each finger.
    if (inputErrorCheck && deviceCount != State().onTouchCount) {
        Engine::Log::Warning("Input", "터치 개수 불일치 확정");
        inputErrorCheck = false;
        HideMarkers();
        while (State().onTouchCount > 0) OnTouchUp();
    } else if (valid && State().onTouchCount == 1 && deviceCount != State().onTouchCount && !mouseHeld) {
        Engine::Log::Info("Input", "터치 개수 불일치 검토 요청");
        // The first mismatch only raises the flag, so a disagreement that is gone by the next
        // frame costs the player nothing.
        inputErrorCheck = true;
    } else {
        // Matching counts clear the flag, so the two mismatched frames must be consecutive.
        inputErrorCheck = false;
    }
}

void HyperInputController::SpawnHoldParticle() {
    // Removes an earlier effect first, so at most one is tracked.
    DropHoldParticle();
    Engine::GameObject* ball = ControlledBall::Live();
    if (!ball || HyperHoldParticle.empty()) return;
    Engine::GameObject* spawned = Engine::Instantiate(HyperHoldParticle, &ball->GetTransform());
    if (spawned) {
        // The effect is a child of the ball, so a zero local position centres it there and it
        // follows the ball.
        spawned->GetTransform().SetLocalPosition({});
        holdParticle = Engine::Ref<Engine::GameObject>(spawned);
    }
}

// Clearing the ref makes repeated calls harmless, which the overlapping release paths rely on.
void HyperInputController::DropHoldParticle() {
    if (Engine::GameObject* hold = holdParticle.Get()) hold->Destroy();
    holdParticle = {};
}

HyperInputControllerState& HyperInputController::State() {
    return CurrentPart<HyperInputControllerState>();
}

}  // namespace Quorvel
