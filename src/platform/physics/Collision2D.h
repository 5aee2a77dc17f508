#pragma once
// What a solid contact hook receives. Built by the physics system after the
// step; the raw pointers are valid only during the hook call.

#include <span>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactPoints.h"

namespace Quorvel::Engine {

class GameObject;
class Collider2D;
class Body2D;

struct Collision2D {
    /// The object of the other collider.
    Ref<GameObject> Other;
    Collider2D* OtherCollider = nullptr;
    Collider2D* ThisCollider = nullptr;
    /// The body the other collider sits on; null when it sits on no Body2D.
    Body2D* OtherBody = nullptr;
    /// Velocity of the other side minus this side at the first contact point,
    /// taken before the solver resolved the contact (for enter events).
    Vec2 RelativeVelocity;
    /// Empty for exit events.
    ContactPoints Points;

    std::span<const ContactPoint2D> Contacts() const { return {Points.begin(), Points.end()}; }
    int ContactCount() const { return static_cast<int>(Points.size()); }
    const ContactPoint2D& GetContact(int index) const { return Points.at(static_cast<std::size_t>(index)); }
};

}  // namespace Quorvel::Engine
