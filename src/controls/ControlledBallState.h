#pragma once
// The ball the control modes act on when it is not the live main ball (a
// scene's own ball): a part of the GameState, read through ControlledBall.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "state/GamePart.h"

namespace Quorvel {

struct ControlledBallState : GamePart {
    /// Unset or expired: the live main ball.
    Engine::Ref<Engine::GameObject> Override;
};

}  // namespace Quorvel
