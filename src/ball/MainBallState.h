#pragma once
// What MainBall keeps for the life of the Runtime (live): a part of the GameState, installed with its layer's
// parts and read through MainBall::State().

#include "ball/BallController.h"
#include "platform/core/Math.h"
#include "state/GamePart.h"
#include "types/EBallMode.h"
#include "types/ELayer.h"

namespace Quorvel {

class MainBall;

struct MainBallState : GamePart {
    Engine::Ref<MainBall> live;
};

}  // namespace Quorvel
