#pragma once
// A standing enemy placed on boss stages. It behaves like any other; the
// stage builder counts its parts towards the boss health on a boss stage.

#include "enemies/EnemyController.h"

namespace Quorvel {

class BossEnemy : public EnemyController {
public:
    BossEnemy() { EnemyType = EEnemyType::Boss; }
};

}  // namespace Quorvel
