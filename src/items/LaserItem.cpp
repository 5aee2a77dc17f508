/*
 * Takes a pooled beam at the ball's position on each Fire and starts it; when the pool returns
 * none, the sound is skipped too.
 */
#include "items/LaserItem.h"

#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "items/LaserWeapon.h"

namespace Quorvel {

VoidEvent& LaserItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyPart;
}

void LaserItem::Fire() {
    LaserWeapon* laser = LaserWeapon::QueueWeapon::Take(LaserWeaponTemplate, Area::Weapons(), BallPosition());
    if (!laser) return;
    laser->Setup();
    PlaySound(EClip::ItemSFX_Laser);
}

}  // namespace Quorvel
