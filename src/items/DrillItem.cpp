/*
 * Launches a pooled drill from the ball in a random direction, either when a rolled enemy part hit
 * succeeds or when the space key is released. Both ways end in Fire.
 */
#include "items/DrillItem.h"

#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "items/DrillWeapon.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "replay/ReplayTape.h"

namespace Quorvel {

namespace {

bool SpaceReleased() {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    Engine::InputSystem* input = rt ? rt->GetSystem<Engine::InputSystem>() : nullptr;
    // The key passes the replay tape, so a recorded run fires its items on the same frames.
    return ReplayTape::PassPress(EReplayAction::ItemKey, 0, input && input->GetKeyUp(Engine::Key::Space));
}

}  // namespace

VoidEvent& DrillItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyPart;
}

void DrillItem::Fire() {
    const Engine::Vec3 euler{0.0f, 0.0f, Engine::Random::StaticValue() * 360.0f};
    DrillWeapon* drill = DrillWeapon::QueueWeapon::Take(DrillWeaponTemplate, Area::Weapons(), BallPosition(), euler);
    if (!drill) return;
    // Setup switches the drill's collider on; until then the drill counts as not flying and stays
    // still.
    drill->Setup(10.0f);
    PlaySound(EClip::ItemSFX_Drill);
}

// The key skips the roll. Without a ball the key is not read at all.
void DrillItem::Update() {
    if (Ball() && SpaceReleased()) Fire();
}

}  // namespace Quorvel
