/*
 * Builds a capsule from its size, direction and the collider-to-body map. Measure reduces these to
 * a centre, two unit axes, a radius and a straight length, and both Describe and AnalyticMass
 * start from it, so shapes and mass agree.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Engine {

void CapsuleCollider::SetSize(Vec2 value) {
    if (size == value) return;
    size = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection value) {
    if (direction == value) return;
    direction = value;
    ShapeChanged();
}

CapsuleCollider::Geometry CapsuleCollider::Measure(const Affine2& toBody) const {
    Geometry g;
    const float sx = toBody.ScaleX(), sy = toBody.ScaleY();
    // A zero scale would divide by zero here, so the axis falls back to a unit vector.
    const Vec2 ux = sx > 0.0f ? toBody.X / sx : Vec2{1, 0};
    const Vec2 uy = sy > 0.0f ? toBody.Y / sy : Vec2{0, 1};
    const float w = std::fabs(size.x) * sx, h = std::fabs(size.y) * sy;
    g.center = toBody.Apply(Offset());
    if (direction == CapsuleDirection::Vertical) {
        g.axis = uy;
        g.side = ux;
        g.radius = w * 0.5f;
        // Size 0.5 by 1 at scale 1 gives radius 0.25 and straight 0.5, so the full height is 0.5 +
        // 2 * 0.25 = 1.
        g.straight = std::max(0.0f, h - w);
    } else {
        g.axis = ux;
        g.side = uy;
        g.radius = h * 0.5f;
        g.straight = std::max(0.0f, w - h);
    }
    return g;
}

void CapsuleCollider::Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const {
    const Geometry g = Measure(toBody);
    // With almost no straight part the box would be too flat for a polygon, so a single circle
    // stands for the capsule.
    if (g.straight < 1e-4f) {
        out.push_back(ShapePiece::Circle(g.center, g.radius));
        return;
    }
    const Vec2 along = g.axis * (g.straight * 0.5f);
    const Vec2 across = g.side * g.radius;
    out.push_back(ShapePiece::Polygon(
        {g.center - along - across, g.center - along + across, g.center + along + across, g.center + along - across}));
    out.push_back(ShapePiece::Circle(g.center - along, g.radius));
    out.push_back(ShapePiece::Circle(g.center + along, g.radius));
}

bool CapsuleCollider::AnalyticMass(const Affine2& toBody, MassProperties& out) const {
    // Box plus two outer half-discs; the circles' inner halves lie inside the box.
    const Geometry g = Measure(toBody);
    const float r = g.radius, l = g.straight;
    const float box = 2.0f * r * l;
    const float halfDisc = 0.5f * Pi * r * r;
    const float centroid = 4.0f * r / (3.0f * Pi);  // of a half-disc, from its flat side
    out.Area = box + 2.0f * halfDisc;
    out.Center = g.center;
    // Each half-disc is shifted from its own centroid to the capsule's centre by the parallel axis
    // theorem; the squared centroid terms cancel, leaving l * centroid. At l = 0 the sum is that
    // of a full disc.
    out.Inertia =
        box * (4.0f * r * r + l * l) / 12.0f + 2.0f * halfDisc * (0.5f * r * r + 0.25f * l * l + l * centroid);
    return true;
}

}  // namespace Quorvel::Engine
