/*
 * Plays the core explosion sound, then spawns the current chapter skin's core effect at the given
 * point and starts it if the spawn succeeded.
 */
#include "enemies/CoreEffector.h"

#include "enemies/CoreExploParticle.h"
#include "enemies/EnemySeams.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

void CoreEffector::PlayEffect(Engine::Vec3 worldPosition) {
    PlaySound(EClip::SFX_CoreExplo);
    Engine::GameObject* spawned = SpawnEffect(EnemyRun().CurrentChapterSkin().CoreExplosion, worldPosition);
    if (!spawned) return;
    if (auto* fx = spawned->GetComponentInChildren<CoreExploParticle>(true)) fx->Play();
}

}  // namespace Quorvel
