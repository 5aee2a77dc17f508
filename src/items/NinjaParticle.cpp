/*
 * Sends a pooled star off at a fixed velocity with its trail playing, and clears both when it is
 * switched off so the next throw starts from rest.
 */
#include "items/NinjaParticle.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body2D.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

void NinjaParticle::Throw(float degrees) {
    const float radians = degrees * Engine::Deg2Rad;
    GetTransform().SetEulerAngles({0.0f, 0.0f, degrees});
    // Speed is read here, so it must be assigned before Throw.
    if (Engine::Body2D* body = RB.Get()) body->SetVelocity(Engine::Vec2{std::cos(radians), std::sin(radians)} * Speed);
    if (Engine::ParticleEffect* fx = Effect.Get()) fx->Play();
}

void NinjaParticle::OnDisable() {
    if (Engine::Body2D* body = RB.Get()) body->SetVelocity({});
    if (Engine::ParticleEffect* fx = Effect.Get()) fx->Stop(true, true);
    PooledEffect<NinjaParticle>::OnDisable();
}

}  // namespace Quorvel
