/*
 * Throws a burst of pooled thorns from one shared ball position, each with its own random
 * direction.
 */
#include "items/ThornItem.h"

#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "items/ThornBullet.h"
#include "platform/core/Random.h"

namespace Quorvel {

VoidEvent& ThornItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyWeakpoint;
}

void ThornItem::Fire() {
    const Engine::Vec3 at = BallPosition();
    for (int i = 0; i < Count; ++i) {
        ThornBullet* thorn = ThornBullet::ListPool::Take(ThornTemplate, Area::Weapons(), at);
        // When the pool runs out, the thorns already thrown fly on, but the sound is skipped.
        if (!thorn) return;
        // Set before Fire, which scales its impulse by this value.
        thorn->FirePower = FirePower;
        thorn->Fire(Engine::Random::StaticValue());
    }
    PlaySound(EClip::ItemSFX_Thorn);
}

}  // namespace Quorvel
