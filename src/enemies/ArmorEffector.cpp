/*
 * Plays the armor break sound, then spawns the current chapter skin's armor effect and starts its
 * fragments at the hit point; without a spawned object only the sound remains.
 */
#include "enemies/ArmorEffector.h"

#include "enemies/EnemySeams.h"
#include "enemies/FragmentParticle.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

void ArmorEffector::PlayEffect(Engine::Vec3 worldPosition) {
    PlaySound(EClip::SFX_ArmorBreak);
    Engine::GameObject* spawned = SpawnEffect(EnemyRun().CurrentChapterSkin().ArmorExplosion, worldPosition);
    if (!spawned) return;
    if (auto* fx = spawned->GetComponentInChildren<FragmentParticle>(true)) fx->Play(worldPosition);
}

}  // namespace Quorvel
