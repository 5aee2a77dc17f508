/*
 * Caches the physics body and gives callers one way to switch an attacker off. RB repeats the
 * lookup while the reference is empty, so it also works before Awake has run.
 */
#include "enemies/AttackableObject.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Body2D.h"

namespace Quorvel {

void AttackableObject::Awake() {
    rb = Engine::Ref<Engine::Body2D>(GetComponent<Engine::Body2D>());
}

Engine::Body2D* AttackableObject::RB() {
    if (!rb) rb = Engine::Ref<Engine::Body2D>(GetComponent<Engine::Body2D>());
    return rb.Get();
}

Engine::Vec2 AttackableObject::GetVelocity() {
    Engine::Body2D* body = RB();
    return body ? body->Velocity() : Engine::Vec2{};
}

void AttackableObject::Disable() {
    Owner().SetActive(false);
}

bool DisableAttackableObject(Engine::GameObject& object) {
    AttackableObject* attackable = object.GetComponentInParent<AttackableObject>();
    if (!attackable) return false;
    // Disable is virtual, so a subclass applies its own meaning here.
    attackable->Disable();
    return true;
}

}  // namespace Quorvel
