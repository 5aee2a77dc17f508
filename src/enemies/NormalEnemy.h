#pragma once
// A standing enemy: its cells stay where they were placed.

#include "enemies/EnemyController.h"

namespace Quorvel {

class NormalEnemy : public EnemyController {
public:
    NormalEnemy() { EnemyType = EEnemyType::Normal; }
};

}  // namespace Quorvel
