/*
 * Explodes a pooled bomb at the ball when the chance roll succeeds on an enemy-part hit.
 */
#include "items/BombItem.h"

#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "items/BombWeapon.h"

namespace Quorvel {

VoidEvent& BombItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyPart;
}

void BombItem::Fire() {
    BombWeapon* bomb = BombWeapon::ListPool::Take(BombWeaponTemplate, Area::Weapons(), BallPosition());
    // Without a bomb there is neither blast nor sound.
    if (!bomb) return;
    bomb->Explode();
    PlaySound(EClip::ItemSFX_Bomb);
}

}  // namespace Quorvel
