#pragma once
// A force field: every physics step it pushes each dynamic body that overlaps
// one of the trigger colliders on its object. The force points away from the
// field's origin (a negative magnitude pulls towards it), or along a fixed
// direction; its strength follows the distance between the origin and the
// body's centre of mass:
//   Constant        ForceMagnitude
//   InverseLinear   ForceMagnitude / d
//   InverseSquared  ForceMagnitude / d^2
//   GrowToMax       ForceMagnitude * clamp01(d / MaxDistance)  (0 at the origin, full at MaxDistance)
//   FadeToMax       ForceMagnitude * (1 - clamp01(d / MaxDistance))
// d is the distance times DistanceScale. Layers outside ColliderMask are left alone.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quorvel::Engine {

class Body2D;
class PhysicsSystem;
class PhysicsWorld;

enum class EffectorFalloff { Constant, InverseLinear, InverseSquared, GrowToMax, FadeToMax };
enum class EffectorDirection { Radial, Fixed };

class PointEffector2D : public Component {
public:
    float ForceMagnitude = 10.0f;
    EffectorFalloff Falloff = EffectorFalloff::Constant;
    EffectorDirection Direction = EffectorDirection::Radial;
    /// For Fixed: the push direction in the object's local space.
    Vec2 FixedDirection{0.0f, 1.0f};
    /// The field's centre, in the object's local space.
    Vec2 Origin;
    float MaxDistance = 5.0f;
    float DistanceScale = 1.0f;
    /// Extra drag on bodies inside: a force of -LinearDrag x velocity x mass.
    float LinearDrag = 0.0f;
    std::uint32_t ColliderMask = 0xFFFFFFFFu;

    ~PointEffector2D() override;

    /// The force the field gives a body whose centre of mass is at `worldPoint`.
    Vec2 ForceAt(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplyTo(Body2D& target) const;
    void Unregister();

    PhysicsSystem* system = nullptr;  // outlives every component
    bool registered = false;
};

}  // namespace Quorvel::Engine
