#pragma once
// What HeartCounterController keeps for the life of the Runtime (Used, Work): a part of the GameState,
// installed with its layer's parts and read through HeartCounterController::State().

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "state/GamePart.h"

namespace Quorvel {

struct HeartCounterControllerState : GamePart {
    /// The heart was used to revive the ball in this run.
    bool Used = false;
    /// The heart is charged.
    bool Work = false;
};

}  // namespace Quorvel
