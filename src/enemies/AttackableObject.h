#pragma once
// Base of every object that attacks enemies through the Weapon, Ghost or Pass
// layers, and of the balls. Enemy parts disable the attacker after some hits
// (a weapon spent on a core); subclasses decide what disabling means.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Body2D;
}

namespace Quorvel {

class AttackableObject : public Engine::Component {
public:
    void Awake() override;

    /// The object's physics body, looked up when not cached; null without one.
    Engine::Body2D* RB();
    /// The body's velocity, or zero without a body.
    Engine::Vec2 GetVelocity();
    /// Deactivates the object.
    virtual void Disable();

protected:
    Engine::Ref<Engine::Body2D> rb;
};

/// Calls Disable on the AttackableObject of `object` (or of an ancestor); false when there is none.
bool DisableAttackableObject(Engine::GameObject& object);

}  // namespace Quorvel
