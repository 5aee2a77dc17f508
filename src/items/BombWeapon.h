#pragma once
// The bomb item's explosion: its effect plays where the ball was and its
// collider breaks what it overlaps during exactly two frames. The object
// switches itself off when the effect has finished and goes back to the pool.

#include "framework/PooledEffect.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel::Engine {
class Collider2D;
class ParticleEffect;
}  // namespace Quorvel::Engine

namespace Quorvel {

class BombWeapon : public PooledEffect<BombWeapon> {
public:
    using ListPool = EffectPool<BombWeapon>;

    Engine::Ref<Engine::Collider2D> Col2D;
    Engine::Ref<Engine::ParticleEffect> Explosion;
    /// The effect's length; the object switches off after it.
    float EffectDuration = 0.8f;

    void Explode();
    void OnDisable() override;

private:
    Engine::Routine Blast();
};

}  // namespace Quorvel
