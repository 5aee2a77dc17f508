#pragma once
// An armor plate. Only the ball and clones break it by solid contact (the
// piercing ball and weapons bounce off or pass); a ghost trigger breaks it,
// and a weapon trigger breaks it and is used up when it is an attackable
// object. A broken plate switches off, taking its weakpoint spots with it.

#include "enemies/EnemyParts.h"
#include "enemies/IDamagable.h"
#include "enemies/IEnemyPart.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class PolygonCollider;
}

namespace Quorvel {

class EnemyArmor : public EnemyParts, public IEnemyPart, public IDamagable {
public:
    /// The plate's polygon collider, cached when created (null when it has another shape).
    Engine::Ref<Engine::PolygonCollider> Collider;

    EnemyArmor() { EnemyPart = EEnemyPart::Armor; }

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision2D& collision) override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

    EEnemyPart GetEnemyPartType() const override { return EEnemyPart::Armor; }
    /// Breaks the plate, then raises QVEvent.OnHitPart.
    void Damage(Engine::Transform* attacker) override;
    void OnHitArmor(Engine::Transform* attacker) { Damage(attacker); }
    void OnBroken(Engine::Transform* other) override;
    /// An exposed spot of this plate was struck: the whole cell breaks.
    void OnHitWeakpoint(Engine::Transform* other) override;
};

}  // namespace Quorvel
