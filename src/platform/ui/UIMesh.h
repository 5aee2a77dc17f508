#pragma once
// A list of triangles (three consecutive vertices each) built by a graphic in
// its element's space, then changed by mesh effects, clipped and transformed
// to screen pixels for drawing.

#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {

class UIMesh {
public:
    std::vector<Vertex> Vertices;

    bool Empty() const { return Vertices.empty(); }
    void Clear() { Vertices.clear(); }
    int TriangleCount() const { return static_cast<int>(Vertices.size() / 3); }

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// A rectangle with uv 0..1 from its left-top corner (textures are stored top row first).
    void AddQuad(const UIRect& r, Color color, const UIRect& uv = {0, 0, 1, 1});
    /// A convex polygon given in order, fanned from its first vertex.
    void AddConvex(const std::vector<Vertex>& polygon);

    /// Keeps the part of every triangle where Dot(normal, p) >= offset.
    void ClipHalfPlane(Vec2 normal, float offset);
    /// Cuts triangles along the line Dot(normal, p) = offset without removing anything,
    /// so per-vertex effects that change across that line stay exact.
    void SplitAlong(Vec2 normal, float offset);
    /// Keeps the part inside an axis-aligned rectangle.
    void ClipToRect(const UIRect& r);

    /// Applies a 2D affine map to every position.
    template <class F>
    void TransformPositions(F&& f) {
        for (Vertex& v : Vertices) v.position = f(v.position);
    }

    static Vertex Lerp(const Vertex& a, const Vertex& b, float t);
    /// Maps a position inside `rect` to uv coordinates (v grows downwards).
    static Vec2 UvAt(const UIRect& rect, const UIRect& uv, Vec2 p);
};

}  // namespace Quorvel::Engine
