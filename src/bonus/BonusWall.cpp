/*
 * Ends the bonus game when an object on the Ball layer hits a wall block, playing the hit sound
 * and then handing over to the manager.
 */
#include "bonus/BonusWall.h"

#include "bonus/BonusGameManager.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "types/EClip.h"
#include "types/ELayer.h"

namespace Quorvel {

void BonusWall::OnCollisionEnter(const Engine::Collision2D& collision) {
    const Engine::GameObject* other = collision.Other.Get();
    if (!other || other->Layer() != LayerIndex(ELayer::Ball)) return;
    BonusGameManager* manager = BonusGameManager::Instance();
    // Both the sound and the clear need a manager in play.
    if (!manager || !manager->IsPlaying()) return;
    Events().Audio.Play.Invoke(EClip::SFX_Bonus_WallCollision);
    manager->OnBonusGameClear();
}

}  // namespace Quorvel
