/*
 * Turns a point list into the segment pieces of a polyline collider, shifted by the collider's
 * offset and mapped into body space.
 */
#include "platform/physics/EdgeCollider.h"

namespace Quorvel::Engine {

void EdgeCollider::SetPoints(std::vector<Vec2> value, bool closedLoop) {
    points = std::move(value);
    closed = closedLoop;
    ShapeChanged();
}

void EdgeCollider::Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const {
    const std::size_t n = points.size();
    if (n < 2) return;
    // With 4 points this gives 4 segments closed and 3 open; 2 points give one segment either way.
    const std::size_t segments = closed && n > 2 ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        out.push_back(
            ShapePiece::Segment(toBody.Apply(points[i] + Offset()), toBody.Apply(points[(i + 1) % n] + Offset())));
    }
}

}  // namespace Quorvel::Engine
