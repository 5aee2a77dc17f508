#pragma once
// A layer's break: the layer sound and burst at the layer.

#include "enemies/EnemyPartEffector.h"

namespace Quorvel {

class LayerEffector : public EnemyPartEffector {
public:
    void PlayEffect(Engine::Vec3 worldPosition) override;
};

}  // namespace Quorvel
