#pragma once
// Value types shared by the UI toolkit. Canvas units have their origin at the
// bottom-left of the canvas with y up; a canvas unit is one pixel of the
// 1440 x 2960 reference canvas.

#include "platform/core/Math.h"

namespace Quorvel::Engine {

/// An axis-aligned rectangle: x, y is the minimum (bottom-left) corner.
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const UIRect&) const = default;

    static UIRect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    static UIRect Intersect(const UIRect& a, const UIRect& b) {
        Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
        Vec2 hi{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
        if (hi.x < lo.x) hi.x = lo.x;
        if (hi.y < lo.y) hi.y = lo.y;
        return FromMinMax(lo, hi);
    }
};

/// Nine-way alignment of text and of children inside layout groups.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The alignment as fractions of a box: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline Vec2 AnchorFraction(TextAnchor a) {
    const int i = static_cast<int>(a);
    const float fx = (i % 3) * 0.5f;
    const float fy = 1.0f - (i / 3) * 0.5f;
    return {fx, fy};
}

}  // namespace Quorvel::Engine
