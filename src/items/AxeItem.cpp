/*
 * Throws a pooled axe from the ball in a random direction when the inherited chance roll succeeds
 * on a bouncer exit.
 */
#include "items/AxeItem.h"

#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "framework/Placement.h"
#include "items/ThrownBlade.h"
#include "platform/core/Random.h"

namespace Quorvel {

namespace {

// One number picks the direction; z stays 0, within the playfield.
Engine::Vec3 RandomDirection(float turns) {
    return {Placement::ToDirection(turns), 0.0f};
}

}  // namespace

VoidEvent& AxeItem::TriggerEvent() const {
    return Events().Ball.OnExitBouncer;
}

void AxeItem::Fire() {
    AxeWeapon* axe = AxeWeapon::QueueKnife::Take(AxeWeaponTemplate, Area::Weapons(), BallPosition());
    // Without an axe there is no throw and no sound.
    if (!axe) return;
    axe->Setup(RandomDirection(Engine::Random::StaticValue()), 10.0f);
    PlaySound(EClip::ItemSFX_Axe);
}

}  // namespace Quorvel
