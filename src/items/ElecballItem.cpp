/*
 * Spawns an electric ball at the main ball's position, either when a rolled weakpoint hit succeeds
 * or when the space key is released. Each shot is a new object rather than a pooled one, and the
 * ball destroys itself later.
 */
#include "items/ElecballItem.h"

#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "items/ElecballWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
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

VoidEvent& ElecballItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyWeakpoint;
}

void ElecballItem::Fire() {
    Engine::GameObject* spawned = Engine::Instantiate(ElectricBallTemplate, Area::Weapons(), BallPosition());
    if (!spawned) return;
    ElecballWeapon* ball = spawned->GetComponentInChildren<ElecballWeapon>(true);
    if (!ball) {
        Engine::Log::Error("Items", "template '{}' has no electric ball", ElectricBallTemplate);
        // The instance already sits under the weapons area, so it is removed here or it would stay
        // there with nothing to drive it.
        spawned->Destroy();
        return;
    }
    // Setup starts the homing routine; without it the ball would not move.
    ball->Setup();
    PlaySound(EClip::ItemSFX_ElecballLaunch);
}

// The key fires without a roll, but only while a main ball exists.
void ElecballItem::Update() {
    if (Ball() && SpaceReleased()) Fire();
}

}  // namespace Quorvel
