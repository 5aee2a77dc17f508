/*
 * Lets a supplied function decide on hyper shots, falls back on the HyperCounterController
 * instance when none is set, and passes a gravity scale to the live ball's body.
 */
#include "ball/InputControllerHooks.h"

#include "hyper/HyperCounterController.h"
#include "platform/physics/Body2D.h"

namespace Quorvel {

bool InputControllerHooks::CallHasHyperShot() {
    if (HasHyperShot) return HasHyperShot();
    const HyperCounterController* gauge = HyperCounterController::Instance();
    return gauge && gauge->HyperCount() > 0;
}

// Does nothing while no ball lives or the ball has no Body2D.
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
