#pragma once
// An arbitrary simple polygon (convex or not, either winding), split into
// convex pieces of at most 8 vertices. A path that is not a simple polygon is
// logged and keeps whatever pieces could be cut from it.

#include "platform/physics/Collider2D.h"

namespace Quorvel::Engine {

class PolygonCollider : public Collider2D {
public:
    PolygonCollider();
    explicit PolygonCollider(std::vector<Vec2> path);

    const std::vector<Vec2>& Path() const { return path; }
    void SetPath(std::vector<Vec2> points);
    /// The convex pieces of the path, in the collider's local space (before the offset).
    const std::vector<std::vector<Vec2>>& Pieces() const { return pieces; }

protected:
    void Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

private:
    std::vector<Vec2> path;
    std::vector<std::vector<Vec2>> pieces;
};

}  // namespace Quorvel::Engine
