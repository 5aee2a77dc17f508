#pragma once
// Geometry that colliders describe in the space of the body they sit on:
// circles, convex polygons (at most 8 vertices) and segments. Kept free of
// Box2D types so the collider headers stay engine-only.

#include <vector>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

/// A 2D affine map p -> X * p.x + Y * p.y + T.
struct Affine2 {
    Vec2 X{1.0f, 0.0f};
    Vec2 Y{0.0f, 1.0f};
    Vec2 T{};

    Vec2 Apply(Vec2 p) const { return X * p.x + Y * p.y + T; }
    Vec2 ApplyVector(Vec2 v) const { return X * v.x + Y * v.y; }
    float ScaleX() const { return X.Length(); }
    float ScaleY() const { return Y.Length(); }
    float Determinant() const { return Vec2::Cross(X, Y); }
    Affine2 operator*(const Affine2& o) const { return {ApplyVector(o.X), ApplyVector(o.Y), Apply(o.T)}; }
    /// Identity for a singular map.
    Affine2 Inverse() const;
    bool NearlyEquals(const Affine2& o, float eps = 1e-5f) const;

    static Affine2 FromMatrix(const Mat4& m);
    /// Rotation by `degrees` then translation.
    static Affine2 Rigid(Vec2 position, float degrees);
};

struct ShapePiece {
    enum class Kind { Circle, Polygon, Segment };
    Kind Type = Kind::Polygon;
    Vec2 Center;               // circles
    float Radius = 0.0f;       // circles
    std::vector<Vec2> Points;  // convex polygon (any winding) or the two ends of a segment

    static ShapePiece Circle(Vec2 center, float radius) { return {Kind::Circle, center, radius, {}}; }
    static ShapePiece Polygon(std::vector<Vec2> points) { return {Kind::Polygon, {}, 0.0f, std::move(points)}; }
    static ShapePiece Segment(Vec2 a, Vec2 b) { return {Kind::Segment, {}, 0.0f, {a, b}}; }
};

/// Mass properties at density 1, in body space.
struct MassProperties {
    float Area = 0.0f;
    Vec2 Center;
    /// About Center.
    float Inertia = 0.0f;
};

}  // namespace Quorvel::Engine
