#pragma once
// A star that flies up the results screen trailing glow and sparks. It
// rises at a steady speed on unscaled time, stops emitting after a delay of
// real time and switches itself off once its last particle is gone.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

class FlyingStarParticle final : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> Star;
    Engine::Ref<Engine::ParticleEffect> Glow;
    Engine::Ref<Engine::ParticleEffect> Spark;

    /// Rises `speed` units per second; emits for `delay` seconds of real time.
    void Play(float speed, float delay);
    void OnDisable() override { StopAllRoutines(); }

private:
    Engine::Routine Fly(float speed, float delay);
    bool AnyPlaying() const;
    void SetLooping(bool looping);
};

}  // namespace Quorvel
