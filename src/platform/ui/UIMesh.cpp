/*
 * Builds and cuts triangle lists. Shapes are broken into independent triangles, and clipping and
 * splitting send each triangle through ClipPolygon, which keeps one side of a line, then fan the
 * resulting polygon back into triangles. Lerp makes the new corners, so position, uv and colour
 * stay consistent along a cut.
 */
#include "platform/ui/UIMesh.h"

namespace Quorvel::Engine {

namespace {
// Sutherland-Hodgman against one half-plane; `polygon` is convex.
void ClipPolygon(const std::vector<Vertex>& in, Vec2 n, float d, bool keepInside, std::vector<Vertex>& out) {
    // Cleared before reading, so in and out must be different vectors.
    out.clear();
    const std::size_t count = in.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % count];
        float da = Vec2::Dot(n, a.position) - d;
        float db = Vec2::Dot(n, b.position) - d;
        if (!keepInside) {
            da = -da;
            db = -db;
        }
        if (da >= 0) out.push_back(a);
        // An edge that changes sides adds its crossing point: da = 3 and db = -1 give t = 0.75.
        // The ends lie on different sides, so da - db is never zero here.
        if ((da >= 0) != (db >= 0)) out.push_back(UIMesh::Lerp(a, b, da / (da - db)));
    }
}
}  // namespace

Vertex UIMesh::Lerp(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
               a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
    return v;
}

Vec2 UIMesh::UvAt(const UIRect& rect, const UIRect& uv, Vec2 p) {
    const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0.0f;
    return {uv.x + fx * uv.width, uv.y + (1.0f - fy) * uv.height};
}

void UIMesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    Vertices.push_back(a);
    Vertices.push_back(b);
    Vertices.push_back(c);
}

void UIMesh::AddQuad(const UIRect& r, Color color, const UIRect& uv) {
    const Vertex bl{{r.x, r.y}, color, {uv.x, uv.y + uv.height}};
    const Vertex tl{{r.x, r.y + r.height}, color, {uv.x, uv.y}};
    const Vertex tr{{r.x + r.width, r.y + r.height}, color, {uv.x + uv.width, uv.y}};
    const Vertex br{{r.x + r.width, r.y}, color, {uv.x + uv.width, uv.y + uv.height}};
    AddTriangle(bl, tl, tr);
    AddTriangle(bl, tr, br);
}

void UIMesh::AddConvex(const std::vector<Vertex>& polygon) {
    // A polygon of n points gives n - 2 triangles, and fewer than three points give none.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) AddTriangle(polygon[0], polygon[i], polygon[i + 1]);
}

void UIMesh::ClipHalfPlane(Vec2 normal, float offset) {
    std::vector<Vertex> kept;
    kept.reserve(Vertices.size());
    std::vector<Vertex> tri(3), poly;
    for (std::size_t i = 0; i + 2 < Vertices.size(); i += 3) {
        tri = {Vertices[i], Vertices[i + 1], Vertices[i + 2]};
        ClipPolygon(tri, normal, offset, true, poly);
        // A triangle with one corner cut off has four points left and gives two triangles; one
        // wholly outside gives none.
        for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
            kept.push_back(poly[0]);
            kept.push_back(poly[k]);
            kept.push_back(poly[k + 1]);
        }
    }
    Vertices = std::move(kept);
}

void UIMesh::SplitAlong(Vec2 normal, float offset) {
    std::vector<Vertex> out;
    out.reserve(Vertices.size() * 2);
    std::vector<Vertex> tri(3), poly;
    for (std::size_t i = 0; i + 2 < Vertices.size(); i += 3) {
        tri = {Vertices[i], Vertices[i + 1], Vertices[i + 2]};
        // Both sides are kept, so a triangle with one corner cut off becomes a triangle and a
        // quad, three triangles in all.
        for (bool side : {true, false}) {
            ClipPolygon(tri, normal, offset, side, poly);
            for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
                out.push_back(poly[0]);
                out.push_back(poly[k]);
                out.push_back(poly[k + 1]);
            }
        }
    }
    Vertices = std::move(out);
}

// ClipHalfPlane keeps the side of larger values, so upper limits are negated: with a right edge of
// 40, x = 35 stays because -35 >= -40.
void UIMesh::ClipToRect(const UIRect& r) {
    ClipHalfPlane({1, 0}, r.x);
    ClipHalfPlane({-1, 0}, -(r.x + r.width));
    ClipHalfPlane({0, 1}, r.y);
    ClipHalfPlane({0, -1}, -(r.y + r.height));
}

}  // namespace Quorvel::Engine
