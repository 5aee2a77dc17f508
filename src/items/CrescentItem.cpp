/*
 * Bursts a ring of pooled crescents from the ball's position when the roll on a core hit succeeds.
 */
#include "items/CrescentItem.h"

#include "ball/MainBall.h"
#include "enemies/EnemyCore.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "items/CrescentWeapon.h"

namespace Quorvel {

VoidEvent& CrescentItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyCore;
}

void CrescentItem::Fire() {
    const Engine::Vec3 at = BallPosition();
    for (int k = 0; k < Count; ++k) {
        CrescentWeapon* crescent = CrescentWeapon::QueueWeapon::Take(CrescentWeaponTemplate, Area::Weapons(), at);
        if (!crescent) return;
        // k = 2 gives 90° and k = 7 gives 315°, so eight steps fill the circle without a repeated
        // direction.
        crescent->Setup(Engine::Vec2::FromAngle(static_cast<float>(k) * 45.0f));
    }
    PlaySound(EClip::ItemSFX_Crescent);
}

}  // namespace Quorvel
