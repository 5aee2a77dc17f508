#pragma once
// What EnemyCore keeps for the life of the Runtime (ListAliveEnemies): a part of the GameState, installed
// with its layer's parts and read through EnemyCore::State().

#include "enemies/EnemyParts.h"
#include "enemies/IDamagable.h"
#include "enemies/IEnemyPart.h"
#include "state/GamePart.h"

#include <vector>

namespace Quorvel {

class EnemyCore;

struct EnemyCoreState : GamePart {
    /// Living cores of the stage: a core joins when enabled and leaves in
    /// KillCore. The play controller clears the list before building a stage.
    std::vector<Engine::Ref<EnemyCore>> ListAliveEnemies;
};

}  // namespace Quorvel
