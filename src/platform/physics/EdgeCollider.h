#pragma once
// A polyline of two-sided segments, open or closed. It has no area: it never
// gives a body mass, and it only meets bodies with area.

#include "platform/physics/Collider2D.h"

namespace Quorvel::Engine {

class EdgeCollider : public Collider2D {
public:
    EdgeCollider() = default;
    EdgeCollider(std::vector<Vec2> points, bool closed) : points(std::move(points)), closed(closed) {}

    const std::vector<Vec2>& Points() const { return points; }
    bool Closed() const { return closed; }
    void SetPoints(std::vector<Vec2> value, bool closedLoop = false);

protected:
    void Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

private:
    std::vector<Vec2> points;
    bool closed = false;
};

}  // namespace Quorvel::Engine
