/*
 * Turns physics contacts on a small spot into damage for the enemy part it sits on. Both contact
 * handlers take the same path: CanBeHit filters, the other object's layer decides, the mother part
 * shows its break effect, Damage runs, and the spot switches itself off. Damage branches on
 * isWeakpoint, which SetAsWeakpoint sets and each activation clears, so a spot must be exposed
 * after it is activated, not before. Either branch ends in the mother part, which does the actual
 * breaking.
 */
#include "enemies/EnemyWeakpoint.h"

#include "content/Library.h"
#include "enemies/AttackableObject.h"
#include "enemies/EnemyParts.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "types/ELayer.h"

namespace Quorvel {

namespace {
constexpr const char* DefaultMarkerTemplate = "Enemy.WeakPointMarker";
}

void EnemyWeakpoint::Awake() {
    // A mother part assigned beforehand is kept; otherwise only the direct parent is searched, not
    // higher ancestors.
    if (!MotherPart) {
        if (Engine::Transform* parent = GetTransform().Parent()) {
            MotherPart = Engine::Ref<EnemyParts>(parent->Owner().GetComponent<EnemyParts>());
        }
    }
    FindCollider();
}

void EnemyWeakpoint::OnEnable() {
    // A struck spot switches itself off, so a later activation would otherwise bring back its old
    // exposed state and marker.
    isWeakpoint = false;
    if (Engine::GameObject* here = WeakpointHere.Get(); here && here->GetTransform().ChildCount() > 0) {
        here->GetTransform().GetChild(0)->Owner().Destroy();
    }
}

Engine::Collider2D* EnemyWeakpoint::FindCollider() {
    // Looked up on first need, so the setters also work before Awake has run.
    if (!Collider) Collider = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
    return Collider.Get();
}

void EnemyWeakpoint::SetMaterial(const Engine::PhysicsMaterial& material) {
    if (Engine::Collider2D* c = FindCollider()) c->SetMaterial(material);
}

void EnemyWeakpoint::SetColliderEnabled(bool enabled) {
    if (Engine::Collider2D* c = FindCollider()) c->SetEnabled(enabled);
}

void EnemyWeakpoint::SetAsWeakpoint() {
    isWeakpoint = true;
    const TemplateLibrary* templates = Library::Templates();
    const std::string marker =
        templates && !templates->WeakPointMarker.empty() ? templates->WeakPointMarker : DefaultMarkerTemplate;
    Engine::GameObject* here = WeakpointHere.Get();
    // Without a WeakpointHere object the marker hangs on the spot itself.
    Engine::Transform& anchor = here ? here->GetTransform() : GetTransform();
    Engine::InstantiateLocal(marker, &anchor);
}

EEnemyPart EnemyWeakpoint::GetEnemyPartType() const {
    if (isWeakpoint) return EEnemyPart::Weakpoint;
    const EnemyParts* mother = MotherPart.Get();
    return mother ? mother->EnemyPart : EEnemyPart::Weakpoint;
}

bool EnemyWeakpoint::CanBeHit() const {
    const EnemyParts* mother = MotherPart.Get();
    if (mother && mother->IsBroken()) return false;
    const Engine::Collider2D* c = Collider.Get();
    // A spot with no collider found still counts as hittable; only a collider that is switched off
    // blocks the hit.
    return !c || c->Enabled();
}

void EnemyWeakpoint::OnCollisionEnter(const Engine::Collision2D& collision) {
    Engine::GameObject* other = collision.Other.Get();
    if (!other || !CanBeHit()) return;
    switch (static_cast<ELayer>(other->Layer())) {
        case ELayer::Ball:
        case ELayer::Weapon:
        case ELayer::Clone:
        case ELayer::Pass: {
            // With no contact points reported, the effect plays at the spot's own position.
            const Engine::Vec3 point = collision.ContactCount() > 0 ? Engine::Vec3{collision.GetContact(0).Point, 0.0f}
                                                                    : GetTransform().Position();
            if (EnemyParts* mother = MotherPart.Get()) mother->PlayBreakingEffect(point);
            Damage(&other->GetTransform());
            Owner().SetActive(false);
            break;
        }
        default:
            break;
    }
}

void EnemyWeakpoint::OnTriggerEnter(Engine::Collider2D& other) {
    Engine::GameObject& attacker = other.Owner();
    if (!CanBeHit()) return;
    switch (static_cast<ELayer>(attacker.Layer())) {
        case ELayer::Weapon:
        case ELayer::Ghost:
        case ELayer::Pass: {
            const Engine::Vec3 point{other.ClosestPoint(attacker.GetTransform().Position().XY()), 0.0f};
            if (EnemyParts* mother = MotherPart.Get()) mother->PlayBreakingEffect(point);
            Damage(&attacker.GetTransform());
            DisableAttackableObject(attacker);
            Owner().SetActive(false);
            break;
        }
        default:
            break;
    }
}

void EnemyWeakpoint::Damage(Engine::Transform* attacker) {
    if (isWeakpoint) {
        OnHitWeakpoint(attacker);
    } else {
        OnHitArmor(attacker);
    }
    // Raised last for both kinds of hit, even when a plain spot had no mother part to break.
    Events().QV.OnHitPart.Invoke();
}

void EnemyWeakpoint::OnHitWeakpoint(Engine::Transform* attacker) {
    Events().QV.OnHitWeakPoint.Invoke();
    Events().Score.AddScoreOnWeakpointHit.Invoke();
    Events().Audio.Play.Invoke(EClip::SFX_HitWeakpoint);
    if (EnemyParts* mother = MotherPart.Get()) mother->OnHitWeakpoint(attacker);
}

void EnemyWeakpoint::OnHitArmor(Engine::Transform* attacker) {
    EnemyParts* mother = MotherPart.Get();
    if (!mother) {
        Engine::Log::Warning("Enemies", "weakpoint '{}' has no part to break", Owner().Name());
        return;
    }
    // Set before OnBroken, so code run by the break already sees the part as broken and CanBeHit
    // can refuse further contacts on its spots.
    mother->isBroken = true;
    mother->OnBroken(attacker);
}

}  // namespace Quorvel
