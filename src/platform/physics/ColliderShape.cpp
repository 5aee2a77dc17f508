/*
 * Implements the affine maps that carry collider geometry from local space into body space.
 */
#include "platform/physics/ColliderShape.h"

#include <cmath>

namespace Quorvel::Engine {

Affine2 Affine2::Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    Affine2 r;
    r.X = {Y.y * inv, -X.y * inv};
    r.Y = {-Y.x * inv, X.x * inv};
    // Undoes the translation through the inverted axes, so that applying the map and then its
    // inverse returns the same point.
    r.T = -(r.X * T.x + r.Y * T.y);
    return r;
}

bool Affine2::NearlyEquals(const Affine2& o, float eps) const {
    auto near = [eps](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps; };
    return near(X, o.X) && near(Y, o.Y) && near(T, o.T);
}

Affine2 Affine2::FromMatrix(const Mat4& m) {
    // The matrix is indexed by basis vector first, with translation in the fourth; z is dropped.
    return {{m.m[0][0], m.m[0][1]}, {m.m[1][0], m.m[1][1]}, {m.m[3][0], m.m[3][1]}};
}

Affine2 Affine2::Rigid(Vec2 position, float degrees) {
    const float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
    return {{c, s}, {-s, c}, position};
}

}  // namespace Quorvel::Engine
