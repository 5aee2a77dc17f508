/*
 * Keeps an authored path together with the convex pieces cut from it. The constructor and SetPath
 * both run PolygonDecomposition::Split and log its error but still keep the pieces it returned;
 * Describe later turns those pieces into shapes in body space.
 */
#include "platform/physics/PolygonCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PolygonDecomposition.h"

namespace Quorvel::Engine {

PolygonCollider::PolygonCollider() : PolygonCollider({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

PolygonCollider::PolygonCollider(std::vector<Vec2> points) {
    path = std::move(points);
    PolygonDecomposition split = PolygonDecomposition::Split(path);
    if (!split.Error.empty()) {
        Log::Error("Physics", "polygon collider: path of {} points: {}; {} piece(s) kept", path.size(), split.Error,
                   split.Pieces.size());
    }
    pieces = std::move(split.Pieces);
}

void PolygonCollider::SetPath(std::vector<Vec2> points) {
    path = std::move(points);
    PolygonDecomposition split = PolygonDecomposition::Split(path);
    if (!split.Error.empty()) {
        Log::Error("Physics", "polygon collider on '{}': path of {} points: {}; {} piece(s) kept", Owner().Name(),
                   path.size(), split.Error, split.Pieces.size());
    }
    pieces = std::move(split.Pieces);
    // Comes after `pieces` is replaced, since Describe builds its shapes from them.
    ShapeChanged();
}

void PolygonCollider::Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const {
    for (const auto& piece : pieces) {
        std::vector<Vec2> points;
        points.reserve(piece.size());
        // The offset is added in local space, before the transform, so it turns and scales with
        // the collider.
        for (Vec2 p : piece) points.push_back(toBody.Apply(p + Offset()));
        out.push_back(ShapePiece::Polygon(std::move(points)));
    }
}

}  // namespace Quorvel::Engine
