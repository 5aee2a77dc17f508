#pragma once
// A small spot on a layer or an armor plate (a child object of that part).
// A plain spot behaves like the part it sits on: striking it breaks that part
// only. An exposed (marked) spot kills its whole cell at once. A struck spot
// switches off whatever its state.
//
// Contacts: solid hits from the ball, weapons, clones and the piercing ball;
// weapon, ghost and piercing triggers (the attacker is then disabled).

#include "enemies/IDamagable.h"
#include "enemies/IEnemyPart.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsMaterial.h"

namespace Quorvel::Engine {
class Collider2D;
class GameObject;
struct Collision2D;
}  // namespace Quorvel::Engine

namespace Quorvel {

class EnemyParts;

class EnemyWeakpoint : public Engine::Component, public IEnemyPart, public IDamagable {
public:
    /// Where the exposure marker is shown (a child object of the spot).
    Engine::Ref<Engine::GameObject> WeakpointHere;
    /// The part on the parent object, found when created.
    Engine::Ref<EnemyParts> MotherPart;
    Engine::Ref<Engine::Collider2D> Collider;

    void Awake() override;
    /// Every activation starts plain, without a marker.
    void OnEnable() override;
    void OnCollisionEnter(const Engine::Collision2D& collision) override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

    void SetMaterial(const Engine::PhysicsMaterial& material);
    void SetColliderEnabled(bool enabled);
    /// Exposes the spot and shows the weakpoint marker under WeakpointHere.
    void SetAsWeakpoint();
    bool IsWeakpoint() const { return isWeakpoint; }

    /// Weakpoint when exposed, else the mother part's kind.
    EEnemyPart GetEnemyPartType() const override;
    /// Exposed: the weakpoint hit. Plain: the mother part breaks. Then QVEvent.OnHitPart.
    void Damage(Engine::Transform* attacker) override;
    void OnHit(Engine::Transform* attacker) { Damage(attacker); }
    /// Raises QVEvent.OnHitWeakPoint, ScoreEvent.AddScoreOnWeakpointHit and the
    /// weakpoint sound, then lets the mother part break the whole cell.
    void OnHitWeakpoint(Engine::Transform* attacker);
    /// Breaks the mother part.
    void OnHitArmor(Engine::Transform* attacker);

private:
    /// False once the mother part broke or the spot's collider was switched off:
    /// contacts already reported in the same step are then ignored.
    bool CanBeHit() const;
    Engine::Collider2D* FindCollider();

    bool isWeakpoint = false;
};

}  // namespace Quorvel
