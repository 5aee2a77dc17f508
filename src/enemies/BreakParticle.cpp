/*
 * Switches the effect object on before playing its particle, and later removes it through a
 * routine.
 */
#include "enemies/BreakParticle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void BreakParticle::Awake() {
    // A particle assigned beforehand is kept.
    if (!particle)
        particle = Engine::Ref<Engine::ParticleEffect>(Owner().GetComponentInChildren<Engine::ParticleEffect>(true));
}

void BreakParticle::ActivateAndPlay() {
    Owner().SetActive(true);
    if (Engine::ParticleEffect* p = particle.Get()) p->Play(true);
}

void BreakParticle::DestroyAfter(float seconds) {
    // Calls do not replace each other: after DestroyAfter(5) and DestroyAfter(2) the object goes
    // at two seconds.
    StartRoutine(Countdown(seconds));
}

Engine::Routine BreakParticle::Countdown(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    Owner().Destroy();
}

}  // namespace Quorvel
