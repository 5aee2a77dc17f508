/*
 * Plays a particle effect found among its children and polls it in Update until it stops, then
 * deactivates the object.
 */
#include "hyper/HyperBackBlastParticle.h"

#include "platform/core/GameObject.h"

namespace Quorvel {

void HyperBackBlastParticle::Awake() {
    Particle = Engine::Ref<Engine::ParticleEffect>(Owner().GetComponentInChildren<Engine::ParticleEffect>(true));
}

void HyperBackBlastParticle::Play() {
    Owner().SetActive(true);
    if (Engine::ParticleEffect* effect = Particle.Get()) effect->Play(true);
    playing = true;
}

void HyperBackBlastParticle::Update() {
    if (!playing) return;
    const Engine::ParticleEffect* effect = Particle.Get();
    // A missing effect counts as finished, so the object does not stay active for good.
    if (effect && effect->IsPlaying()) return;
    playing = false;
    Owner().SetActive(false);
}

}  // namespace Quorvel
