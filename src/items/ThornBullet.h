#pragma once
// A thorn of the thorn item: thrown by an impulse on its own body and left to
// physics; a wall, the part it hits (which uses it up) or the change of stage
// switches it off.

#include "framework/PooledEffect.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Body2D;
}  // namespace Quorvel::Engine

namespace Quorvel {

class ThornBullet : public PooledEffect<ThornBullet> {
public:
    using ListPool = EffectPool<ThornBullet>;

    Engine::Ref<Engine::Body2D> RB;
    float FirePower = 200.0f;

    /// Turns the thorn to `turns` × 360° and throws it along that direction.
    void Fire(float turns);
    void OnDisable() override;
};

}  // namespace Quorvel
