/*
 * Runs the explosion as a coroutine that opens the collider briefly, waits for the effect and
 * switches the object off.
 */
#include "items/BombWeapon.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

void BombWeapon::Explode() {
    StopAllRoutines();
    StartRoutine(Blast());
}

Engine::Routine BombWeapon::Blast() {
    if (Engine::ParticleEffect* fx = Explosion.Get()) fx->Play(true);
    if (Col2D) Col2D->SetEnabled(true);
    co_await Engine::Wait::Frames(2);
    if (Col2D) Col2D->SetEnabled(false);
    co_await Engine::Wait::Seconds(EffectDuration);
    Owner().SetActive(false);
}

void BombWeapon::OnDisable() {
    // Disabling can cut Blast short inside its two frames; the collider would then still be on at
    // the next use.
    if (Col2D) Col2D->SetEnabled(false);
    StopAllRoutines();
    PooledEffect<BombWeapon>::OnDisable();
}

}  // namespace Quorvel
