/*
 * Launches the waiting ball from a drag on the input pad. Initialize connects the pad's callbacks
 * to the gesture methods, OnModeIn holds the ball still and shows the pad, and OnModeOut undoes
 * both. During a gesture the begin and drag events store their points as y-up screen pixels,
 * LateUpdate places the arrow and drag marker from them, and OnEndDrag either plays the miss sound
 * or fires the ball and asks for mode Hyper.
 */
#include "controls/StartInputController.h"

#include "ball/BallSeams.h"
#include "controls/ControlSeams.h"
#include "controls/ControlledBall.h"
#include "controls/TouchInputManager.h"
#include "controls/TouchInputPad.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/TimeScaleManager.h"
#include "hyper/HyperArrowRecolor.h"

namespace Quorvel {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
void SetActive(const Engine::Ref<Engine::RectTransform>& marker, bool active) {
    if (Engine::RectTransform* m = marker.Get()) m->Owner().SetActive(active);
}
void PlaceMarker(const Engine::Ref<Engine::RectTransform>& marker, Engine::Vec2 screenUp) {
    if (Engine::RectTransform* m = marker.Get()) {
        m->AnchoredPosition = InputControllerParent::ScreenToMarker(screenUp, InputControllerParent::ScreenSize());
    }
}
}  // namespace

// Without a pad object that has a TouchInputPad nothing is connected. The handlers capture this,
// so the controller has to live as long as the pad can call them. Up gets no handler: a tap that
// never becomes a drag plays the charge effects and launches nothing.
void StartInputController::Initialize() {
    Engine::GameObject* pad = TargetInputPadUI.Get();
    TouchInputPad* touch = pad ? pad->GetComponent<TouchInputPad>() : nullptr;
    if (!touch) return;
    touch->Pad = EReplayPad::Start;
    touch->Down = [this](const Engine::PointerEventData&) { OnTouchBegin(); };
    touch->BeginDrag = [this](const Engine::PointerEventData& e) { OnBeginDrag(e.position); };
    touch->Drag = [this](const Engine::PointerEventData& e) { OnDragging(e.position); };
    touch->EndDrag = [this](const Engine::PointerEventData& e) { OnEndDrag(e.position); };
}

void StartInputController::OnModeIn() {
    ControlsRun().RefillHyper();
    valid = false;
    ending = false;
    startPosition = {};
    endPosition = {};
    ControlledBall::SetGravityScale(0.0f);
    // Zero gravity alone would let the ball drift on with the speed it had, so its velocity is
    // cleared too.
    Events().Ball.SetVelocityZero.Invoke();
    SetActive(TargetInputPadUI, true);
}

void StartInputController::OnModeOut() {
    HideMarkers();
    // OnEndDrag resets the slow motion only for a shot that is no miss; resetting it here as well
    // covers a mode change that comes without one.
    TimeScaleManager::ResetHyperSlow();
    TimeScaleManager::ResetCatchSlow();
    ControlledBall::SetGravityScale(BallGravityScale);
    SetActive(TargetInputPadUI, false);
}

void StartInputController::OnTouchBegin() {
    if (Engine::GameObject* ball = ControlledBall::Live()) {
        const Engine::Vec3 at = ball->GetTransform().Position();
        if (Engine::ParticleEffect* e = ChargeExplosionParticle.Get()) {
            e->GetTransform().SetPosition(at);
            e->Play(true);
        }
        // The two lightning effects sit on opposite sides of the ball: with the default offset and
        // a ball at x = 2 they play at x = 2.7 and x = 1.3.
        const Engine::Vec3 offsets[2] = {LightningOffset, -LightningOffset};
        for (int i = 0; i < 2; ++i) {
            if (Engine::ParticleEffect* e = ChargeLightningParticle[i].Get()) {
                e->GetTransform().SetPosition(at + offsets[i]);
                e->Play(true);
            }
        }
    }
    Events().Audio.Play.Invoke(EClip::SFX_CatchSuccess);
}

void StartInputController::OnBeginDrag(Engine::Vec2 pointerPixels) {
    valid = true;
    startPosition = ToScreenUp(pointerPixels);
    lastPointer = startPosition;
    PlaceMarker(BeginPointMarker, startPosition);
    SetActive(BeginPointMarker, true);
}

void StartInputController::ComputeArrow() {
    direction = DragVector(startPosition, endPosition, TouchInputManager::IsFlipped());
    arrowDir = direction.Normalized();
}

void StartInputController::SetArrowColor(bool pointsDown) {
    if (HyperArrowRecolor* r = Recolor.Get()) {
        r->Recolor(pointsDown ? Engine::Color{1.0f, 0.0f, 0.0f, 1.0f} : Engine::Color::White());
    }
}

void StartInputController::OnDragging(Engine::Vec2 pointerPixels) {
    endPosition = ToScreenUp(pointerPixels);
    lastPointer = endPosition;
    // A drag back on its starting point has no direction, so the arrow and drag marker disappear
    // until the pointer moves away again.
    showDirection = !(startPosition == endPosition);
    SetActive(DirectionMarker, showDirection);
    ComputeArrow();
    SetArrowColor(arrowDir.y < 0.0f);
    SetActive(DragPointMarker, showDirection);
}

void StartInputController::LateUpdate() {
    if (!showDirection) return;
    PlaceMarker(DragPointMarker, lastPointer);
    // Recomputed from the stored points, so the arrow also follows a change of the flip setting
    // between two drag events.
    direction = DragVector(startPosition, endPosition, TouchInputManager::IsFlipped());
    Engine::GameObject* arrow = DirectionMarker.Get();
    Engine::GameObject* ball = ControlledBall::Live();
    if (!arrow) return;
    if (ball) arrow->GetTransform().SetPosition(ball->GetTransform().Position());
    // atan2 needs only the ratio of the components, so the raw drag vector will do: (100, 100)
    // gives 45 degrees and (0, 50) gives 90, straight up for an arrow that points along +x.
    const float degrees = std::atan2(direction.y, direction.x) * Engine::Rad2Deg;
    arrow->GetTransform().SetEulerAngles({0.0f, 0.0f, degrees});
}

void StartInputController::OnEndDrag(Engine::Vec2 pointerPixels) {
    ending = true;
    endPosition = ToScreenUp(pointerPixels);
    ComputeArrow();
    // The test is strict, so an exactly horizontal aim still counts as a shot. A miss leaves the
    // mode as it is, and the player can drag again.
    if (arrowDir.y < 0.0f) {
        Events().Audio.Play.Invoke(EClip::SFX_FirstShotMiss);
    } else {
        TimeScaleManager::ResetHyperSlow();
        TimeScaleManager::ResetCatchSlow();
        // Only OnBeginDrag sets valid, so an end event without a begin cannot launch the ball.
        if (valid && ending && !(startPosition == endPosition)) {
            const float force = ControlsFeel().HyperVelocity() * BallRun().BallSpeedWeight();
            Events().Ball.FastMove.Invoke(arrowDir, force);
            // Leaving Start runs OnModeOut, which gives the ball its gravity back and hides the
            // pad.
            Events().QV.SetControlMode.Invoke(EControlMode::Hyper);
        }
        SetArrowColor(false);
        ControlsRun().RunTimer();
        ControlsRun().SetTimeCalculating(true);
    }
    valid = false;
    ending = false;
    HideMarkers();
}

void StartInputController::HideMarkers() {
    // Also stops LateUpdate from placing the hidden arrow and marker.
    showDirection = false;
    SetActive(BeginPointMarker, false);
    SetActive(DragPointMarker, false);
    SetActive(DirectionMarker, false);
}

}  // namespace Quorvel
