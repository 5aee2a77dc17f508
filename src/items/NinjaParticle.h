#pragma once
// A throwing star of the ninja item: it flies straight at its speed with its
// trail playing, until a wall, the part it hits (which uses it up) or the
// change of stage switches it off.

#include "framework/PooledEffect.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Body2D;
class ParticleEffect;
}  // namespace Quorvel::Engine

namespace Quorvel {

class NinjaParticle : public PooledEffect<NinjaParticle> {
public:
    using ListPool = EffectPool<NinjaParticle>;

    Engine::Ref<Engine::Body2D> RB;
    Engine::Ref<Engine::ParticleEffect> Effect;
    float Speed = 14.4f;

    /// Flies along `degrees` (world angle) at Speed.
    void Throw(float degrees);
    void OnDisable() override;
};

}  // namespace Quorvel
