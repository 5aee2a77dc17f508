/*
 * Plays the layer break sound, then spawns the current chapter skin's explosion at the given
 * point; the sound plays even if nothing spawns.
 */
#include "enemies/LayerEffector.h"

#include "enemies/EnemySeams.h"
#include "enemies/LayerExploParticle.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

void LayerEffector::PlayEffect(Engine::Vec3 worldPosition) {
    PlaySound(EClip::SFX_LayerBreak);
    Engine::GameObject* spawned = SpawnEffect(EnemyRun().CurrentChapterSkin().LayerExplosion, worldPosition);
    if (!spawned) return;
    if (auto* fx = spawned->GetComponentInChildren<LayerExploParticle>(true)) fx->Play();
}

}  // namespace Quorvel
