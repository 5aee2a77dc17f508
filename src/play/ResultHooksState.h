#pragma once
// What ResultHooks keeps for the life of the Runtime: the run mode while no run
// controller exists. A part of the GameState, read through ResultHooks::State().

#include "state/GamePart.h"

namespace Quorvel {

struct ResultHooksState : GamePart {
    bool timeAttackMode = false;
};

}  // namespace Quorvel
