/*
 * Activates the object and moves it to the hit point before starting the effect, if one is set.
 */
#include "enemies/FragmentParticle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void FragmentParticle::Play(Engine::Vec3 worldPosition) {
    Owner().SetActive(true);
    GetTransform().SetPosition(worldPosition);
    if (Engine::ParticleEffect* p = particle.Get()) p->Play(true);
}

}  // namespace Quorvel
