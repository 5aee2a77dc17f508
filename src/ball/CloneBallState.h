#pragma once
// What CloneBall keeps for the life of the Runtime (ListPool): a part of the GameState, installed with its
// layer's parts and read through CloneBall::State().

#include "ball/BallController.h"
#include "platform/core/Ref.h"
#include "state/GamePart.h"

#include <deque>

namespace Quorvel {

class CloneBall;

struct CloneBallState : GamePart {
    /// Idle clone balls, oldest first; destroyed ones read null and are skipped by Take.
    std::deque<Engine::Ref<CloneBall>> ListPool;
};

}  // namespace Quorvel
