#include "enemies/EnemyCore.h"

#include <algorithm>

#include "enemies/EnemyCell.h"
#include "events/QVEvent.h"
#include "framework/Chance.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace Quorvel {

bool EnemyCore::IsEnemiesLeft() {
    return AliveCount() > 0;
}

int EnemyCore::AliveCount() {
    return static_cast<int>(std::count_if(ListAliveEnemies.begin(), ListAliveEnemies.end(),
                                          [](const Engine::Ref<EnemyCore>& c) { return static_cast<bool>(c); }));
}

void EnemyCore::Awake() {
    EnemyParts::Awake();
    // Dropped by the hub once this core is destroyed.
    QVEvent::ExposeWeakpointByRate.AddListener(this, &EnemyCore::OnExposeWeakpointByRate);
}

void EnemyCore::OnEnable() {
    if (isBroken) return;
    for (const Engine::Ref<EnemyCore>& c : ListAliveEnemies) {
        if (c == this) return;
    }
    ListAliveEnemies.emplace_back(this);
}

void EnemyCore::OnCollisionEnter(const Engine::Collision2D& collision) {
    ApplySharedSolidHit(collision, [this](Engine::Transform* attacker) { Damage(attacker); });
}

void EnemyCore::OnTriggerEnter(Engine::Collider2D& other) {
    ApplySharedTriggerHit(other, [this](Engine::Transform* attacker) { Damage(attacker); });
}

void EnemyCore::Damage(Engine::Transform* attacker) {
    QVEvent::OnHitCore.Invoke();
    OnBreak(attacker);
    QVEvent::OnHitPart.Invoke();
}

void EnemyCore::OnBroken(Engine::Transform* other) {
    PlayBreakingEffect(GetTransform().Position());
    if (EnemyCell* cell = Cell.Get()) cell->OnCoreBreak(other);
    KillCore();
}

void EnemyCore::KillCore() {
    std::erase_if(ListAliveEnemies, [this](const Engine::Ref<EnemyCore>& c) { return !c || c == this; });
    QVEvent::DecreaseHeartItemRestCount.Invoke();
    QVEvent::OnEnemyDeath.Invoke(AliveCount(), Engine::Ref<Engine::GameObject>(Owner()));
    Owner().SetActive(false);
}

void EnemyCore::OnExposeWeakpointByRate(float rate) {
    if (!Chance::IsHit(rate)) return;
    if (EnemyCell* cell = Cell.Get()) cell->ExposeWeakpoint();
}

}  // namespace Quorvel
