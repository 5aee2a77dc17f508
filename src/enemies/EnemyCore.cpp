#include "enemies/EnemyCore.h"

#include <algorithm>

#include "enemies/EnemyCell.h"
#include "enemies/EnemyHooks.h"
#include "framework/QVEvent.h"
#include "framework/QVExtensions.h"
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
    Engine::GameObject* other = collision.Other.Get();
    if (isBroken || !other) return;
    switch (LayerOf(*other)) {
        case ELayer::Ball:
        case ELayer::Weapon:
        case ELayer::Clone:
            Damage(&other->GetTransform());
            break;
        case ELayer::Pass:
            Damage(&other->GetTransform());
            EnemyHooks::CallSubtractPenetration(*other);
            break;
        default:
            break;
    }
}

void EnemyCore::OnTriggerEnter(Engine::Collider2D& other) {
    Engine::GameObject& attacker = other.Owner();
    if (isBroken) return;
    switch (LayerOf(attacker)) {
        case ELayer::Weapon:
        case ELayer::Ghost:
        case ELayer::Pass:
            Damage(&attacker.GetTransform());
            DisableAttacker(attacker);
            break;
        default:
            break;
    }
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
    if (!QVExtensions::IsHit(rate)) return;
    if (EnemyCell* cell = Cell.Get()) cell->ExposeWeakpoint();
}

}  // namespace Quorvel
