#pragma once
// The burst behind the ball when a hyper shot is released. It switches its
// object off when the effect has finished, which returns it to its pool.

#include "framework/PooledEffect.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

class HyperBackBlastParticle final : public PooledEffect<HyperBackBlastParticle> {
public:
    Engine::Ref<Engine::ParticleEffect> Particle;

    void Awake() override;
    /// Activates the object and plays the effect with its children.
    void Play();
    void Update() override;

private:
    bool playing = false;
};

}  // namespace Quorvel
