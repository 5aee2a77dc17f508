/*
 * Computes a field's force and applies it to bodies that PhysicsWorld passes to ApplyTo during a
 * step. Enabling raises the world's effector count, which lets the world skip its effector pass at
 * zero. The `registered` flag matches each increase with one decrease, whether the component is
 * disabled first or destroyed directly.
 */
#include "platform/physics/PointEffector2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvel::Engine {

PointEffector2D::~PointEffector2D() {
    Unregister();
}

void PointEffector2D::OnEnable() {
    if (!system) system = PhysicsSystem::Of(Owner().GetScene().GetRuntime());
    if (!system || registered) return;
    system->World().AddEffector();
    registered = true;
}

void PointEffector2D::OnDisable() {
    Unregister();
}

void PointEffector2D::Unregister() {
    if (!registered) return;
    system->World().RemoveEffector();
    registered = false;
}

Vec2 PointEffector2D::ForceAt(Vec2 worldPoint) const {
    const Transform& t = GetTransform();
    const Vec2 origin = t.TransformPoint(Vec3{Origin}).XY();
    const Vec2 offset = worldPoint - origin;
    // The scale affects the falloff only; the direction comes from the unscaled offset.
    const float d = offset.Length() * DistanceScale;
    const Vec2 dir = Direction == EffectorDirection::Radial
                         ? offset.Normalized()
                         : t.TransformDirection(Vec3{FixedDirection}).XY().Normalized();
    float k = 1.0f;
    switch (Falloff) {
        case EffectorFalloff::Constant:
            break;
        case EffectorFalloff::InverseLinear:
            // The floor caps k at 1000 for d below 0.001; the squared case uses the same distance,
            // capping k at 1,000,000.
            k = 1.0f / std::max(d, 1e-3f);
            break;
        case EffectorFalloff::InverseSquared:
            k = 1.0f / std::max(d * d, 1e-6f);
            break;
        case EffectorFalloff::GrowToMax:
            k = MaxDistance > 0.0f ? Mathf::Clamp01(d / MaxDistance) : 1.0f;
            break;
        case EffectorFalloff::FadeToMax:
            k = MaxDistance > 0.0f ? 1.0f - Mathf::Clamp01(d / MaxDistance) : 0.0f;
            break;
    }
    return dir * (ForceMagnitude * k);
}

void PointEffector2D::ApplyTo(Body2D& target) const {
    Vec2 force = ForceAt(target.WorldCenterOfMass());
    // Multiplying by mass makes the slowdown independent of it: drag 2 at speed 3 decelerates by 6
    // for any mass.
    if (LinearDrag > 0.0f) force -= target.Velocity() * (LinearDrag * target.Mass());
    target.AddForce(force);
}

}  // namespace Quorvel::Engine
