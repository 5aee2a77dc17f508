/*
 * Fire only starts the Launch routine, which waits, lists the cores that can still be targeted and
 * sends out the missiles from where the ball is by then.
 */
#include "items/MissileItem.h"

#include <vector>

#include "ball/MainBall.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "framework/Chance.h"
#include "items/MissileWeapon.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

VoidEvent& MissileItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyWeakpoint;
}

void MissileItem::Fire() {
    StartRoutine(Launch());
}

Engine::Routine MissileItem::Launch() {
    co_await Engine::Wait::Frames(2);
    std::vector<Engine::GameObject*> cores;
    // Listing after the wait leaves out cores that were broken or deactivated during those two
    // frames.
    for (const Engine::Ref<EnemyCore>& ref : EnemyCore::State().ListAliveEnemies) {
        if (EnemyCore* core = ref.Get(); core && !core->IsBroken() && core->Owner().ActiveInHierarchy())
            cores.push_back(&core->Owner());
    }
    const Engine::Vec3 at = BallPosition();
    for (int i = 0; i < Count; ++i) {
        Engine::GameObject* target = nullptr;
        if (cores.size() == 1) {
            target = cores.front();
        } else if (!cores.empty()) {
            // The pick is made once per missile; with no core listed, the target stays null and
            // the missile flies free.
            target = *Chance::Pick(cores, true);
        }
        MissileWeapon* missile = MissileWeapon::ListPool::Take(MissileTemplate, Area::Weapons(), at);
        // A failed take ends the whole volley, without the launch sound, even if one missile has
        // already left.
        if (!missile) co_return;
        missile->Launch(target);
    }
    PlaySound(EClip::ItemSFX_MissileLaunch);
}

}  // namespace Quorvel
