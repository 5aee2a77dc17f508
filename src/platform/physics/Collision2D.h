#pragma once
// What a solid contact hook receives. Built by the physics system after the
// step; the raw pointers are valid only during the hook call.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {

class GameObject;
class Collider2D;
class Body2D;

struct ContactPoint2D {
    Vec2 Point;
    /// Unit normal pointing from the other collider towards this one (the way this object is pushed).
    Vec2 Normal;
    /// Negative while the shapes overlap.
    float Separation = 0.0f;
};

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
    std::vector<ContactPoint2D> Points;

    const std::vector<ContactPoint2D>& Contacts() const { return Points; }
    int ContactCount() const { return static_cast<int>(Points.size()); }
    const ContactPoint2D& GetContact(int index) const { return Points.at(static_cast<std::size_t>(index)); }
};

}  // namespace Quorvel::Engine
