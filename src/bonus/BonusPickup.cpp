/*
 * Pays a coin slot through BonusObject::Earning when the ball touches its trigger during play.
 */
#include "bonus/BonusPickup.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusObject.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "types/ELayer.h"

namespace Quorvel {

void BonusPickup::OnTriggerEnter(Engine::Collider2D& other) {
    if (other.Owner().Layer() != LayerIndex(ELayer::Ball)) return;
    const BonusGameManager* manager = BonusGameManager::Instance();
    if (!manager || !manager->IsPlaying() || !Owner().ActiveSelf()) return;
    if (BonusObject* slot = bonusObj.Get()) slot->Earning();
    // Switched off even without a slot; the ActiveSelf test above then turns away a repeated
    // contact.
    Owner().SetActive(false);
}

}  // namespace Quorvel
