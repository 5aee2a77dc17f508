#pragma once
// What a SpriteRenderer draws: a procedural shape in local world units, or a
// texture region. Shapes are centred on the object's origin.

#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine {

enum class SpriteKind { None, Circle, Rect, RoundedRect, Polygon, Ring, Capsule, Line, Texture };

struct Sprite {
    SpriteKind Kind = SpriteKind::Rect;
    /// Circle and Ring: diameters in x and y; Rect, RoundedRect, Texture: width and height;
    /// Capsule: total length along x (caps included) and diameter.
    Vec2 Size{1.0f, 1.0f};
    float CornerRadius = 0.0f;  // RoundedRect
    /// Ring band width, Line width, and the stroke width of outlined shapes.
    float Thickness = 0.1f;
    /// Circle, Rect, RoundedRect, Polygon, Capsule: draw only the edge, Thickness wide.
    bool Outline = false;
    /// Polygon: a simple loop (convex or concave). Line: the polyline.
    std::vector<Vec2> Points;
    bool Closed = false;  // Line
    TextureId Texture = 0;
    /// Texture region in normalized texture coordinates (top-left origin).
    RectF Uv{0.0f, 0.0f, 1.0f, 1.0f};

    static Sprite Circle(float radius) { return Make(SpriteKind::Circle, {radius * 2.0f, radius * 2.0f}); }
    static Sprite Rect(Vec2 size) { return Make(SpriteKind::Rect, size); }
    static Sprite RoundedRect(Vec2 size, float cornerRadius) {
        Sprite s = Make(SpriteKind::RoundedRect, size);
        s.CornerRadius = cornerRadius;
        return s;
    }
    static Sprite Polygon(std::vector<Vec2> loop) {
        Sprite s = Make(SpriteKind::Polygon, {});
        s.Points = std::move(loop);
        return s;
    }
    static Sprite Ring(float outerRadius, float thickness) {
        Sprite s = Make(SpriteKind::Ring, {outerRadius * 2.0f, outerRadius * 2.0f});
        s.Thickness = thickness;
        return s;
    }
    static Sprite Capsule(float length, float diameter) { return Make(SpriteKind::Capsule, {length, diameter}); }
    static Sprite Line(std::vector<Vec2> points, float width, bool closed = false) {
        Sprite s = Make(SpriteKind::Line, {});
        s.Points = std::move(points);
        s.Thickness = width;
        s.Closed = closed;
        return s;
    }
    static Sprite FromTexture(TextureId texture, Vec2 size) {
        Sprite s = Make(SpriteKind::Texture, size);
        s.Texture = texture;
        return s;
    }
    /// Half extents of the shape's bounds in local units.
    Vec2 HalfExtents() const;

private:
    static Sprite Make(SpriteKind kind, Vec2 size) {
        Sprite s;
        s.Kind = kind;
        s.Size = size;
        return s;
    }
};

}  // namespace Quorvel::Engine
