#pragma once
// Surface properties of a collider. When two colliders touch, their friction
// is combined as sqrt(a * b) and their bounciness as max(a, b), so a bouncy
// bumper throws any ball and a frictionless wall stays slippery for all.

namespace Quorvel::Engine {

struct PhysicsMaterial {
    float Friction = 0.4f;
    /// Restitution: 0 absorbs the normal speed, 1 keeps it. Speeds under 1 unit/s never bounce.
    float Bounciness = 0.0f;

    constexpr bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace Quorvel::Engine
