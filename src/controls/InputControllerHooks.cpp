/*
 * Answers the controls' questions through replaceable functions: an installed hook wins, and
 * otherwise the answer comes from the live gauge, ball or balance data.
 */
#include "controls/InputControllerHooks.h"

#include "ball/ForceBalanceData.h"
#include "ball/MainBall.h"
#include "content/Library.h"
#include "hyper/HyperCounterController.h"
#include "platform/physics/Body2D.h"

namespace Quorvel {

bool InputControllerHooks::CallHasHyperShot() {
    if (HasHyperShot) return HasHyperShot();
    const HyperCounterController* gauge = HyperCounterController::Instance();
    // With no gauge alive the answer is no, so a shot is refused.
    return gauge && gauge->HyperCount() > 0;
}

Engine::GameObject* InputControllerHooks::LiveBall() {
    // A Ball ref that is unset or whose object is gone falls through to the main ball, so callers
    // must still handle null.
    if (Engine::GameObject* ball = Ball.Get()) return ball;
    MainBall* live = MainBall::Live();
    return live ? &live->Owner() : nullptr;
}

float InputControllerHooks::CallHyperVelocity() {
    if (HyperVelocity) return HyperVelocity();
    // Without loaded balance data, a default-constructed ForceBalanceData supplies the value.
    return Library::Has<ForceBalanceData>() ? Library::Force().HyperVelocity : ForceBalanceData{}.HyperVelocity;
}

void InputControllerHooks::SetBallGravityScale(float scale) {
    Engine::GameObject* ball = LiveBall();
    if (Engine::Body2D* body = ball ? ball->GetComponent<Engine::Body2D>() : nullptr) body->SetGravityScale(scale);
}

void InputControllerHooks::CallRefillHyper() {
    if (RefillHyper) {
        RefillHyper();
        return;
    }
    if (HyperCounterController* gauge = HyperCounterController::Instance()) gauge->ReFill();
}

}  // namespace Quorvel
