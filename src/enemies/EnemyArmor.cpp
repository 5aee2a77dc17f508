/*
 * Turns contacts with an armor plate into a break. Both contact handlers filter by the other
 * object's layer and send accepted hits through Damage, which breaks the plate and then raises
 * OnHitPart. A struck weakpoint spot takes another path: it goes straight to the owning cell's
 * OnCoreBreak, which breaks this plate along with the other parts still whole.
 */
#include "enemies/EnemyArmor.h"

#include "enemies/EnemyCell.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PolygonCollider.h"

namespace Quorvel {

void EnemyArmor::Awake() {
    EnemyParts::Awake();
    Collider = Engine::Ref<Engine::PolygonCollider>(GetComponent<Engine::PolygonCollider>());
}

void EnemyArmor::OnCollisionEnter(const Engine::Collision2D& collision) {
    Engine::GameObject* other = collision.Other.Get();
    if (isBroken || !other) return;
    const ELayer layer = LayerOf(*other);
    if (layer != ELayer::Ball && layer != ELayer::Clone) return;
    PlayBreakingEffect(FirstContactPoint(collision));
    Damage(&other->GetTransform());
}

void EnemyArmor::OnTriggerEnter(Engine::Collider2D& other) {
    Engine::GameObject& attacker = other.Owner();
    if (isBroken) return;
    switch (LayerOf(attacker)) {
        case ELayer::Ghost:
            Damage(&attacker.GetTransform());
            PlayBreakingEffect(AttackerPoint(other));
            break;
        // A weapon breaks the plate whether or not it has an attackable. The effect and the
        // disabling depend on that test, so a weapon without one is left enabled.
        case ELayer::Weapon:
            Damage(&attacker.GetTransform());
            if (HasAttackable(attacker)) {
                PlayBreakingEffect(AttackerPoint(other));
                DisableAttacker(attacker);
            }
            break;
        default:
            break;
    }
}

void EnemyArmor::Damage(Engine::Transform* attacker) {
    OnBreak(attacker);
    Events().QV.OnHitPart.Invoke();
}

void EnemyArmor::OnBroken(Engine::Transform* other) {
    (void)other;
    Owner().SetActive(false);
}

void EnemyArmor::OnHitWeakpoint(Engine::Transform* other) {
    if (EnemyCell* cell = Cell.Get()) cell->OnCoreBreak(other);
}

}  // namespace Quorvel
