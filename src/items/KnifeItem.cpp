/*
 * Takes one blade from the knife pool at the ball's position per Fire and throws it at speed 10.
 */
#include "items/KnifeItem.h"

#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "framework/Placement.h"
#include "items/ThrownBlade.h"
#include "platform/core/Random.h"

namespace Quorvel {

namespace {

Engine::Vec3 RandomDirection(float turns) {
    return {Placement::ToDirection(turns), 0.0f};
}

}  // namespace

VoidEvent& KnifeItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyPart;
}

void KnifeItem::Fire() {
    KnifeWeapon* knife = KnifeWeapon::QueueKnife::Take(KnifeWeaponTemplate, Area::Weapons(), BallPosition());
    if (!knife) return;
    // Setup also turns the blade's own axes at random and the direction is relative to them, so
    // the two angles add up.
    knife->Setup(RandomDirection(Engine::Random::StaticValue()), 10.0f);
    PlaySound(EClip::ItemSFX_Knife);
}

}  // namespace Quorvel
