#pragma once
// A core's break: the core explosion sound and effect at the core.

#include "enemies/EnemyPartEffector.h"

namespace Quorvel {

class CoreEffector : public EnemyPartEffector {
public:
    void PlayEffect(Engine::Vec3 worldPosition) override;
};

}  // namespace Quorvel
