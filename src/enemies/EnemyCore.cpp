/*
 * Breaks a core and keeps the list of living cores in step. Accepted contacts come in through
 * Damage, while a whole-cell break calls OnBreak directly and so raises neither of Damage's
 * events. OnBroken spreads the break to the cell and ends in KillCore, which announces how many
 * cores remain. The list sits in shared game state.
 */
#include "enemies/EnemyCore.h"

#include <algorithm>

#include "enemies/EnemyCell.h"
#include "enemies/EnemyCoreState.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/Chance.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "state/GameState.h"

namespace Quorvel {

bool EnemyCore::IsEnemiesLeft() {
    return AliveCount() > 0;
}

int EnemyCore::AliveCount() {
    // References can outlive their cores, so entries are tested one by one instead of taking the
    // list's size.
    return static_cast<int>(std::count_if(State().ListAliveEnemies.begin(), State().ListAliveEnemies.end(),
                                          [](const Engine::Ref<EnemyCore>& c) { return static_cast<bool>(c); }));
}

void EnemyCore::Awake() {
    EnemyParts::Awake();
    // Dropped by the hub once this core is destroyed.
    Events().QV.ExposeWeakpointByRate.AddListener(this, &EnemyCore::OnExposeWeakpointByRate);
}

void EnemyCore::OnEnable() {
    if (isBroken) return;
    // A core that is disabled and enabled again is still listed; a second entry would make
    // AliveCount count it twice.
    for (const Engine::Ref<EnemyCore>& c : State().ListAliveEnemies) {
        if (c == this) return;
    }
    State().ListAliveEnemies.emplace_back(this);
}

void EnemyCore::OnCollisionEnter(const Engine::Collision2D& collision) {
    ApplySharedSolidHit(collision, [this](Engine::Transform* attacker) { Damage(attacker); });
}

void EnemyCore::OnTriggerEnter(Engine::Collider2D& other) {
    ApplySharedTriggerHit(other, [this](Engine::Transform* attacker) { Damage(attacker); });
}

void EnemyCore::Damage(Engine::Transform* attacker) {
    Events().QV.OnHitCore.Invoke();
    OnBreak(attacker);
    Events().QV.OnHitPart.Invoke();
}

void EnemyCore::OnBroken(Engine::Transform* other) {
    PlayBreakingEffect(GetTransform().Position());
    // The cell goes first, so the other parts break and the controller's death check runs before
    // this core is delisted and switched off.
    if (EnemyCell* cell = Cell.Get()) cell->OnCoreBreak(other);
    KillCore();
}

void EnemyCore::KillCore() {
    // Removal precedes OnEnemyDeath so that the count excludes this core: the last one reports 0.
    // Entries for destroyed cores are dropped in the same pass.
    std::erase_if(State().ListAliveEnemies, [this](const Engine::Ref<EnemyCore>& c) { return !c || c == this; });
    Events().QV.DecreaseHeartItemRestCount.Invoke();
    Events().QV.OnEnemyDeath.Invoke(AliveCount(), Engine::Ref<Engine::GameObject>(Owner()));
    Owner().SetActive(false);
}

void EnemyCore::OnExposeWeakpointByRate(float rate) {
    if (!Chance::IsHit(rate)) return;
    if (EnemyCell* cell = Cell.Get()) cell->ExposeWeakpoint();
}

EnemyCoreState& EnemyCore::State() {
    return CurrentPart<EnemyCoreState>();
}

}  // namespace Quorvel
