/*
 * Throws clone balls from the main ball's position whenever the ball leaves a flipper. Init reads
 * the clone count and the speed cap once and subscribes Fire; each exit then rolls a number of
 * clones and launches them in one burst. The `subscribed` flag keeps a repeated Init from adding
 * the handler twice and lets OnDestroy remove only what was added.
 */
#include "items/CloneItem.h"

#include "ball/BallMover.h"
#include "ball/CloneBall.h"
#include "ball/ForceBalanceData.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "framework/Chance.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "play/PlayManager.h"

namespace Quorvel {

void CloneItem::Init() {
    count = CountAtPlayerLevel(Item);
    maxVelocity =
        ForceBalanceData::Current().BallMaxVelocity * (1.0f + PlayManager::AbilityValues().AdditionalBallSpeedRate);
    if (!subscribed) Events().Ball.OnExitFlipper.AddListener(this, &CloneItem::Fire);
    subscribed = true;
}

void CloneItem::OnDestroy() {
    if (subscribed) Events().Ball.OnExitFlipper.RemoveListener(this, &CloneItem::Fire);
    subscribed = false;
}

int CloneItem::RollCloneCount() const {
    int clones = 1;
    if (count >= 2) {
        // With count 3 and a rate of 0.1 this rolls twice, giving 1 to 3 clones; a count of 0 or 1
        // skips the rolls and still gives one.
        for (int i = 0; i < count - 1; ++i) clones += Chance::IsHit(EachSpawnRate) ? 1 : 0;
    }
    return clones;
}

void CloneItem::Fire() {
    const Engine::Vec3 at = BallPosition();
    const int clones = RollCloneCount();
    for (int i = 0; i < clones; ++i) {
        CloneBall* clone = CloneBall::Take();
        if (!clone) {
            Engine::GameObject* spawned = Engine::Instantiate(CloneWeapon, Area::Weapons(), at);
            clone = spawned ? spawned->GetComponentInChildren<CloneBall>(true) : nullptr;
            if (!clone) {
                Engine::Log::Error("Items", "clone template '{}' builds no clone ball", CloneWeapon);
                if (spawned) spawned->Destroy();
                // Ends the whole burst, since the remaining clones would use the same template.
                return;
            }
        }
        clone->GetTransform().SetPosition(at);
        clone->Owner().SetActive(true);
        if (BallMover* mover = clone->Mover.Get()) {
            mover->SetMaxVelocity(maxVelocity);
            // 90° is straight up, so 45° to 135° always has an upward part.
            mover->MoveImpulsive(Engine::Vec2::FromAngle(Engine::Random::StaticRange(45.0f, 135.0f)), 120.0f);
        }
    }
}

}  // namespace Quorvel
