/*
 * Describes one circle in body space; taking the larger axis length keeps it round, so scales 2
 * and 3 turn radius 0.5 into 1.5.
 */
#include "platform/physics/CircleCollider.h"

#include <algorithm>

namespace Quorvel::Engine {

void CircleCollider::SetRadius(float value) {
    if (radius == value) return;
    radius = value;
    ShapeChanged();
}

void CircleCollider::Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const {
    out.push_back(ShapePiece::Circle(toBody.Apply(Offset()), radius * std::max(toBody.ScaleX(), toBody.ScaleY())));
}

}  // namespace Quorvel::Engine
