/*
 * Picks the ball that the controls act on and changes its gravity. The choice is made anew on each
 * call, so callers should ask again instead of keeping the pointer.
 */
#include "controls/ControlledBall.h"

#include <utility>

#include "ball/MainBall.h"
#include "controls/ControlledBallState.h"
#include "platform/physics/Body2D.h"
#include "state/GameState.h"

namespace Quorvel {

Engine::GameObject* ControlledBall::Live() {
    // An empty reference gives null here, which leads on to the main ball.
    if (Engine::GameObject* ball = CurrentPart<ControlledBallState>().Override.Get()) return ball;
    MainBall* live = MainBall::Live();
    return live ? &live->Owner() : nullptr;
}

void ControlledBall::Override(Engine::Ref<Engine::GameObject> ball) {
    CurrentPart<ControlledBallState>().Override = std::move(ball);
}

void ControlledBall::SetGravityScale(float scale) {
    Engine::GameObject* ball = Live();
    if (Engine::Body2D* body = ball ? ball->GetComponent<Engine::Body2D>() : nullptr) body->SetGravityScale(scale);
}

}  // namespace Quorvel
