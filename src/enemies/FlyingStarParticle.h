#pragma once
// One star of the chapter cut scene: it rises at its own speed while its
// three effects loop, then, after a real-time delay, lets them run out and
// switches itself off once none of them is still playing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

class FlyingStarParticle : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> Star;
    Engine::Ref<Engine::ParticleEffect> Glow;
    Engine::Ref<Engine::ParticleEffect> Spark;

    /// Rises at `speed` units per unscaled second; the effects stop looping after `delay` real seconds.
    void Play(float speed, float delay);
    bool IsFlying() const { return flying.IsRunning(); }

private:
    Engine::Routine Fly(float speed, float delay);
    bool AnyPlaying() const;

    Engine::RoutineHandle flying;
};

}  // namespace Quorvel
