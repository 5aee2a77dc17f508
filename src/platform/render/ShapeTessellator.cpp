/*
 * Turns outlines, lines and simple shapes into plain triangle lists. The outline functions return
 * loops of points; the fill, stroke and fringe functions append triangles to a caller's vector
 * without clearing it, so several shapes can share one batch. The functions at the end combine the
 * two steps and return a new vector. Loops are closed implicitly, without repeating the first
 * point, and winding matters: positive signed area counts as counter-clockwise, and the polygon
 * and fringe code checks it before choosing a side.
 */
#include "platform/render/ShapeTessellator.h"

#include <cmath>

namespace Quorvel::Engine::ShapeTessellator {
namespace {

void Tri(std::vector<Vertex>& out, Vec2 a, Vec2 b, Vec2 c, Color color) {
    out.push_back({a, color, {}});
    out.push_back({b, color, {}});
    out.push_back({c, color, {}});
}

// Points of a loop with consecutive duplicates (and a closing duplicate) removed.
std::vector<Vec2> Cleaned(std::span<const Vec2> loop) {
    std::vector<Vec2> pts;
    pts.reserve(loop.size());
    for (Vec2 p : loop) {
        // The limit is on squared length, so points within 1e-6 of the last kept one are dropped.
        // Zero-length segments would have no direction to offset from.
        if (pts.empty() || (p - pts.back()).SqrLength() > 1e-12f) pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= 1e-12f) pts.pop_back();
    return pts;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle: p is inside (or on an edge) when left of all three edges.
    return Vec2::Cross(b - a, p - a) >= 0.0f && Vec2::Cross(c - b, p - b) >= 0.0f && Vec2::Cross(a - c, p - c) >= 0.0f;
}

// Offset direction at vertex i of a polyline for a band of unit half-width:
// the mitre of the two neighbouring segment normals, limited so sharp corners
// do not spike.
Vec2 MiterOffset(Vec2 prevDir, Vec2 nextDir) {
    Vec2 n0 = Vec2::Perpendicular(prevDir);
    Vec2 n1 = Vec2::Perpendicular(nextDir);
    Vec2 m = (n0 + n1).Normalized();
    // When the line turns straight back, the two normals cancel and leave no bisector, so the next
    // segment's normal is used.
    if (m.SqrLength() < 1e-8f) return n1;
    float d = Vec2::Dot(m, n1);
    // Lengthening the bisector keeps the band's width constant around a corner: at 90 degrees the
    // dot is 0.707 and the scale 1.414. The floor of 0.35 caps the scale at about 2.86.
    float scale = 1.0f / std::max(d, 0.35f);
    return m * scale;
}

}  // namespace

int SegmentsForRadius(float radiusPixels) {
    // Grows with the square root of the radius: 25 pixels give 30 segments. Radius 0 is raised to
    // 12, and 1000 gives 190, cut to 160.
    int n = static_cast<int>(std::ceil(std::sqrt(std::max(radiusPixels, 0.0f)) * 6.0f));
    return std::clamp(n, 12, 160);
}

std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 radii, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        // Stops one step short of the full turn, so the first point is not repeated.
        float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
    }
    return pts;
}

std::vector<Vec2> CircleOutline(Vec2 center, float radius, int segments) {
    return EllipseOutline(center, {radius, radius}, segments);
}

std::vector<Vec2> RectOutline(Vec2 center, Vec2 size) {
    Vec2 h = size * 0.5f;
    return {{center.x - h.x, center.y - h.y},
            {center.x + h.x, center.y - h.y},
            {center.x + h.x, center.y + h.y},
            {center.x - h.x, center.y + h.y}};
}

std::vector<Vec2> RoundedRectOutline(Vec2 center, Vec2 size, float radius, int segmentsPerCorner) {
    Vec2 h = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    // A corner cannot exceed half the shorter side: a 40 by 20 box asked for radius 15 gets 10.
    radius = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    if (radius <= 1e-6f) return RectOutline(center, size);
    segmentsPerCorner = std::max(segmentsPerCorner, 1);
    // Arc centres relative to the box centre, in the same order as the start angles below, so the
    // four arcs join into one loop with positive area.
    const Vec2 corners[4] = {{h.x - radius, -h.y + radius},
                             {h.x - radius, h.y - radius},
                             {-h.x + radius, h.y - radius},
                             {-h.x + radius, -h.y + radius}};
    const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    std::vector<Vec2> pts;
    for (int c = 0; c < 4; ++c) {
        // Both ends of each arc are emitted. In the 40 by 20 box with radius 10, the two
        // right-hand arcs share the centre (10, 0) and meet at (20, 0); Cleaned removes that
        // duplicate.
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            float a =
                (startAngles[c] + 90.0f * static_cast<float>(i) / static_cast<float>(segmentsPerCorner)) * Deg2Rad;
            pts.push_back(center + corners[c] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return Cleaned(pts);
}

std::vector<Vec2> CapsuleOutline(Vec2 a, Vec2 b, float radius, int segmentsPerCap) {
    Vec2 dir = (b - a).Normalized();
    // A normalised direction has squared length 1 and a missing one 0, so 0.5 tells them apart.
    // When both ends coincide, any axis will do and the outline is a circle.
    if (dir.SqrLength() < 0.5f) dir = {1, 0};
    float base = std::atan2(dir.y, dir.x);
    segmentsPerCap = std::max(segmentsPerCap, 2);
    std::vector<Vec2> pts;
    // Cap around b from -90 to +90 degrees relative to the axis, then around a.
    for (int i = 0; i <= segmentsPerCap; ++i) {
        float t = base - Pi / 2 + Pi * static_cast<float>(i) / static_cast<float>(segmentsPerCap);
        pts.push_back(b + Vec2{std::cos(t), std::sin(t)} * radius);
    }
    // The straight sides need no points of their own: they are the edges from the end of one cap
    // to the start of the other.
    for (int i = 0; i <= segmentsPerCap; ++i) {
        float t = base + Pi / 2 + Pi * static_cast<float>(i) / static_cast<float>(segmentsPerCap);
        pts.push_back(a + Vec2{std::cos(t), std::sin(t)} * radius);
    }
    return Cleaned(pts);
}

// Twice the enclosed area, positive for counter-clockwise loops: a unit square gives 2 or -2. An
// empty loop gives 0.
float SignedArea2(std::span<const Vec2> loop) {
    float s = 0.0f;
    for (std::size_t i = 0, n = loop.size(); i < n; ++i) s += Vec2::Cross(loop[i], loop[(i + 1) % n]);
    return s;
}

float TriangleArea(std::span<const Vertex> tris) {
    float s = 0.0f;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        // Absolute values keep triangles of opposite winding from cancelling, so overlapping
        // triangles are counted more than once.
        s += std::fabs(Vec2::Cross(tris[i + 1].position - tris[i].position, tris[i + 2].position - tris[i].position));
    }
    return s * 0.5f;
}

// Fans out from the first point, giving n - 2 triangles for n points and none below three. The
// loop must be convex, or triangles would spill outside it.
void FillConvex(std::span<const Vec2> loop, Color color, std::vector<Vertex>& out) {
    for (std::size_t i = 1; i + 1 < loop.size(); ++i) Tri(out, loop[0], loop[i], loop[i + 1], color);
}

// Fills a loop that may be concave by clipping ears: a convex corner with no other point inside
// its triangle is emitted and removed until three points remain. Returns false, adding nothing,
// when there are fewer than three distinct points or no net area.
bool FillPolygon(std::span<const Vec2> loop, Color color, std::vector<Vertex>& out) {
    std::vector<Vec2> pts = Cleaned(loop);
    if (pts.size() < 3) return false;
    float area = SignedArea2(pts);
    if (std::fabs(area) < 1e-12f) return false;
    // The ear test and InTriangle below both expect counter-clockwise order.
    if (area < 0.0f) std::reverse(pts.begin(), pts.end());

    std::vector<int> idx(pts.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    std::size_t i = 0;
    std::size_t misses = 0;
    while (idx.size() > 3) {
        const std::size_t n = idx.size();
        // The index may have run past the end after a miss or an erase, so it wraps to the start.
        i %= n;
        int ip = idx[(i + n - 1) % n], ic = idx[i], in = idx[(i + 1) % n];
        Vec2 a = pts[static_cast<std::size_t>(ip)], b = pts[static_cast<std::size_t>(ic)],
             c = pts[static_cast<std::size_t>(in)];
        // Strictly positive, so a reflex corner or one on a straight line is not taken as an ear.
        bool ear = Vec2::Cross(b - a, c - b) > 0.0f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            int j = idx[k];
            if (j == ip || j == ic || j == in) continue;
            Vec2 p = pts[static_cast<std::size_t>(j)];
            // Where a loop touches itself, another vertex can share a corner's position.
            // InTriangle counts edges as inside, so without this skip it would block a valid ear.
            if (p == a || p == b || p == c) continue;
            if (InTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            Tri(out, a, b, c, color);
            // The index is not advanced: after the erase it already refers to the following
            // vertex.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++i;
            // The count restarts at each clipped ear, so exceeding n means every remaining corner
            // was tried since the last one.
            if (++misses > n) break;  // no ear anywhere: the loop crosses itself
        }
    }
    if (idx.size() == 3) {
        Tri(out, pts[static_cast<std::size_t>(idx[0])], pts[static_cast<std::size_t>(idx[1])],
            pts[static_cast<std::size_t>(idx[2])], color);
    } else {
        // A self-intersecting loop has no ears left: fill the rest as a fan so
        // something sensible is drawn rather than nothing.
        for (std::size_t k = 1; k + 1 < idx.size(); ++k) {
            Tri(out, pts[static_cast<std::size_t>(idx[0])], pts[static_cast<std::size_t>(idx[k])],
                pts[static_cast<std::size_t>(idx[k + 1])], color);
        }
    }
    return true;
}

// Builds a line as parallel bands: a solid core of the given width and, when feather is positive,
// a band on each side fading to transparent. Fewer than two distinct points or no width adds
// nothing.
void StrokeSoft(std::span<const Vec2> input, float width, float feather, bool closed, Color color,
                std::vector<Vertex>& out) {
    std::vector<Vec2> pts;
    if (closed) {
        pts = Cleaned(input);
    } else {
        // Only neighbouring duplicates are dropped here. Cleaned would also remove an end point
        // lying on the start, which an open line must keep.
        for (Vec2 p : input) {
            if (pts.empty() || (p - pts.back()).SqrLength() > 1e-12f) pts.push_back(p);
        }
    }
    const std::size_t n = pts.size();
    if (n < 2 || width <= 0.0f) return;
    feather = std::max(feather, 0.0f);
    std::vector<Vec2> offsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        Vec2 prevDir = hasPrev ? (pts[i] - pts[(i + n - 1) % n]).Normalized() : Vec2{};
        Vec2 nextDir = hasNext ? (pts[(i + 1) % n] - pts[i]).Normalized() : Vec2{};
        // The end of an open line borrows the direction of its one segment, so it is cut off
        // square.
        if (!hasPrev) prevDir = nextDir;
        if (!hasNext) nextDir = prevDir;
        offsets[i] = MiterOffset(prevDir, nextDir);
    }
    const float half = width * 0.5f;
    const Color clear = color.WithAlpha(0.0f);
    // Bands across the line: (offset from the centre, colour) pairs from left to right.
    struct Edge {
        float at;
        Color c;
    };
    std::vector<Edge> edges;
    // Width 4 with feather 1 gives edges at 3, 2, -2 and -3: three bands, or 18 vertices per
    // segment. Without feather there are two edges and one band.
    if (feather > 0.0f) edges.push_back({half + feather, clear});
    edges.push_back({half, color});
    edges.push_back({-half, color});
    if (feather > 0.0f) edges.push_back({-half - feather, clear});
    // A closed line has one more segment, joining the last point back to the first through the
    // modulo below.
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        std::size_t a = s, b = (s + 1) % n;
        for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
            // Neighbouring segments use the same offset at their shared point, so their bands meet
            // without a gap.
            Vertex la{pts[a] + offsets[a] * edges[e].at, edges[e].c, {}};
            Vertex ra{pts[a] + offsets[a] * edges[e + 1].at, edges[e + 1].c, {}};
            Vertex lb{pts[b] + offsets[b] * edges[e].at, edges[e].c, {}};
            Vertex rb{pts[b] + offsets[b] * edges[e + 1].at, edges[e + 1].c, {}};
            out.insert(out.end(), {la, ra, rb, la, rb, lb});
        }
    }
}

void Stroke(std::span<const Vec2> points, float width, bool closed, Color color, std::vector<Vertex>& out) {
    StrokeSoft(points, width, 0.0f, closed, color, out);
}

// Adds a rim along a closed loop that fades from the colour at the edge to transparent at the
// given width, outside the loop unless inward is set. Either winding works, because the side is
// taken from the signed area.
void Fringe(std::span<const Vec2> input, float width, Color color, std::vector<Vertex>& out, bool inward) {
    std::vector<Vec2> pts = Cleaned(input);
    const std::size_t n = pts.size();
    if (n < 3 || width <= 0.0f) return;
    // Perpendicular() turns left; for a counter-clockwise loop left is inside.
    float side = SignedArea2(pts) > 0.0f ? -1.0f : 1.0f;
    if (inward) side = -side;
    Color clear = color.WithAlpha(0.0f);
    std::vector<Vec2> outer(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 prevDir = (pts[i] - pts[(i + n - 1) % n]).Normalized();
        Vec2 nextDir = (pts[(i + 1) % n] - pts[i]).Normalized();
        // Shared by the two quads that meet at this point, which keeps the rim joined at corners.
        outer[i] = pts[i] + MiterOffset(prevDir, nextDir) * (width * side);
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        out.push_back({pts[i], color, {}});
        out.push_back({outer[i], clear, {}});
        out.push_back({outer[j], clear, {}});
        out.push_back({pts[i], color, {}});
        out.push_back({outer[j], clear, {}});
        out.push_back({pts[j], color, {}});
    }
}

void FillRing(Vec2 center, float innerRadius, float outerRadius, int segments, Color color, std::vector<Vertex>& out) {
    segments = std::max(segments, 3);
    // With an inner radius of 0 the ring becomes a full disc: the first triangle of each step is
    // the sector and the second collapses to no area.
    innerRadius = std::max(innerRadius, 0.0f);
    for (int i = 0; i < segments; ++i) {
        float a0 = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2.0f * Pi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        Vec2 i0 = center + d0 * innerRadius, i1 = center + d1 * innerRadius;
        Vec2 o0 = center + d0 * outerRadius, o1 = center + d1 * outerRadius;
        Tri(out, i0, o0, o1, color);
        Tri(out, i0, o1, i1, color);
    }
}

// Two triangles over the rectangle. uv0 goes to the corner at r.x, r.y and uv1 to the opposite
// one, so swapping their components mirrors the texture.
void Quad(const RectF& r, Color color, std::vector<Vertex>& out, Vec2 uv0, Vec2 uv1) {
    Vertex tl{{r.x, r.y}, color, uv0};
    Vertex tr{{r.x + r.width, r.y}, color, {uv1.x, uv0.y}};
    Vertex br{{r.x + r.width, r.y + r.height}, color, uv1};
    Vertex bl{{r.x, r.y + r.height}, color, {uv0.x, uv1.y}};
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

std::vector<Vertex> Circle(Vec2 center, float radius, Color color, int segments) {
    std::vector<Vertex> out;
    FillConvex(CircleOutline(center, radius, segments), color, out);
    return out;
}

std::vector<Vertex> Ring(Vec2 center, float innerRadius, float outerRadius, Color color, int segments) {
    std::vector<Vertex> out;
    FillRing(center, innerRadius, outerRadius, segments, color, out);
    return out;
}

std::vector<Vertex> RoundedRect(Vec2 center, Vec2 size, float radius, Color color, int segmentsPerCorner) {
    std::vector<Vertex> out;
    // The outline is convex, so a simple fan fills it exactly; Circle and Capsule rely on the same
    // property.
    FillConvex(RoundedRectOutline(center, size, radius, segmentsPerCorner), color, out);
    return out;
}

std::vector<Vertex> Polygon(std::span<const Vec2> loop, Color color) {
    std::vector<Vertex> out;
    // A loop FillPolygon rejects leaves the vector empty, which is how callers can tell.
    FillPolygon(loop, color, out);
    return out;
}

std::vector<Vertex> Capsule(Vec2 a, Vec2 b, float radius, Color color, int segmentsPerCap) {
    std::vector<Vertex> out;
    FillConvex(CapsuleOutline(a, b, radius, segmentsPerCap), color, out);
    return out;
}

std::vector<Vertex> LineStrip(std::span<const Vec2> points, float width, Color color, bool closed) {
    std::vector<Vertex> out;
    // Stroke uses no feather, so the line has hard edges and a single band per segment.
    Stroke(points, width, closed, color, out);
    return out;
}

}  // namespace Quorvel::Engine::ShapeTessellator
