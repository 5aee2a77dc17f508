#pragma once
// The coloured wave a wall sends out where the ball hits it. Pooled: when its
// effect has finished it switches its object off and returns to the pool.

#include "framework/PooledEffect.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class ParticleEffect;
}

namespace Quorvel {

class WallBoundWaveParticle : public PooledEffect<WallBoundWaveParticle> {
public:
    /// The main effect; Faint (optional) carries the half-opacity end of the colour range.
    Engine::Ref<Engine::ParticleEffect> Effect;
    Engine::Ref<Engine::ParticleEffect> Faint;

    /// Start colours from `color` at full opacity to half opacity, start sizes in [minSize, maxSize].
    void Play(Engine::Color color, float minSize, float maxSize);

    void Update() override;

private:
    bool played = false;
};

}  // namespace Quorvel
