#pragma once
// An armor plate's break: the armor sound and fragments flying from the hit point.

#include "enemies/EnemyPartEffector.h"

namespace Quorvel {

class ArmorEffector : public EnemyPartEffector {
public:
    void PlayEffect(Engine::Vec3 worldPosition) override;
};

}  // namespace Quorvel
