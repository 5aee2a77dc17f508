/*
 * Turns the size and offset of a box into one four-cornered polygon in body space; a changed size
 * rebuilds live fixtures through ShapeChanged.
 */
#include "platform/physics/BoxCollider.h"

namespace Quorvel::Engine {

void BoxCollider::SetSize(Vec2 value) {
    if (size == value) return;
    size = value;
    ShapeChanged();
}

void BoxCollider::Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const {
    const Vec2 h = size * 0.5f;
    const Vec2 o = Offset();
    // Mapping each corner separately carries rotation and shear over, and perimeter order suits
    // the area test in MakePolygon.
    out.push_back(ShapePiece::Polygon({toBody.Apply(o + Vec2{-h.x, -h.y}), toBody.Apply(o + Vec2{h.x, -h.y}),
                                       toBody.Apply(o + Vec2{h.x, h.y}), toBody.Apply(o + Vec2{-h.x, h.y})}));
}

}  // namespace Quorvel::Engine
