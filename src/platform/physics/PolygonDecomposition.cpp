/*
 * Cuts a polygon into convex pieces. Split cleans the path, makes it counter-clockwise, clips
 * triangular ears from it and then greedily merges triangles that share an edge. Between those
 * steps polygons are lists of indices into the cleaned points, so shared edges are found by
 * comparing integers; coordinates return only at the end. The helpers for ears, convexity and
 * merging all rely on the counter-clockwise order.
 */
#include "platform/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Engine {

namespace {

// Turn at b: positive for a left turn, negative for a right turn, near zero when straight. (0,0),
// (1,0), (1,1) gives 1.
float Cross3(Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, c - b);
}

// Shoelace sum: positive when the points run counter-clockwise, so the unit square gives 1 and its
// reverse -1.
float SignedArea(const std::vector<Vec2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) area += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return area * 0.5f;
}

// Drops repeated points and vertices on a straight line between their neighbours.
std::vector<Vec2> Clean(std::vector<Vec2> p, float eps) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2 prev = p[(i + p.size() - 1) % p.size()];
            const Vec2 next = p[(i + 1) % p.size()];
            const bool repeated = Vec2::Distance(p[i], next) < eps;
            const Vec2 d1 = p[i] - prev, d2 = next - p[i];
            // Dividing by both lengths makes the test depend on the angle and not on the polygon's
            // size; the floor prevents a division by zero. The dot product keeps a spike that
            // doubles back from counting as straight.
            const float scale = std::max(d1.Length() * d2.Length(), eps * eps);
            const bool straight = std::fabs(Vec2::Cross(d1, d2)) / scale < 1e-6f && Vec2::Dot(d1, d2) > 0.0f;
            if (repeated || straight) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Looks at the same slot again, which now holds the next point. At i = 0 the
                // unsigned value wraps and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return p;
}

// Tests that p lies left of all three edges, so a, b, c must be counter-clockwise.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Inclusive of the edges, so a vertex touching the ear's diagonal blocks it.
    return Cross3(a, b, p) >= -1e-7f && Cross3(b, c, p) >= -1e-7f && Cross3(c, a, p) >= -1e-7f;
}

bool IsConvex(const std::vector<Vec2>& pts, const std::vector<int>& loop) {
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = pts[static_cast<std::size_t>(loop[i])];
        const Vec2 b = pts[static_cast<std::size_t>(loop[(i + 1) % n])];
        const Vec2 c = pts[static_cast<std::size_t>(loop[(i + 2) % n])];
        if (Cross3(a, b, c) < -1e-6f) return false;
    }
    return true;
}

// Merges q into p across the edge p[k]->p[k+1] == q[m+1]->q[m]; empty when they share none.
std::vector<int> MergeAcrossSharedEdge(const std::vector<int>& p, const std::vector<int>& q) {
    for (std::size_t k = 0; k < p.size(); ++k) {
        const int a = p[k], b = p[(k + 1) % p.size()];
        for (std::size_t m = 0; m < q.size(); ++m) {
            if (q[m] != b || q[(m + 1) % q.size()] != a) continue;
            std::vector<int> merged;
            // Starts at b and walks all of p round to a, then adds q without the two shared
            // corners. {0,1,2} and {0,2,3} share the edge 2-0 and give {0,1,2,3}.
            for (std::size_t i = 0; i < p.size(); ++i) merged.push_back(p[(k + 1 + i) % p.size()]);
            for (std::size_t i = 2; i < q.size(); ++i) merged.push_back(q[(m + i) % q.size()]);
            return merged;
        }
    }
    return {};
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross3(a, b, c), d2 = Cross3(a, b, d), d3 = Cross3(c, d, a), d4 = Cross3(c, d, b);
    // Counts only a proper crossing: a zero means that an endpoint lies on the other line, so
    // touching or collinear segments return false.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool CrossesItself(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starts at i + 2 because adjacent edges share a corner.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

}  // namespace

PolygonDecomposition PolygonDecomposition::Split(const std::vector<Vec2>& path, int maxVertices) {
    PolygonDecomposition result;
    std::vector<Vec2> pts = Clean(path, 1e-4f);
    if (pts.size() < 3) {
        result.Error = "fewer than 3 distinct corners";
        return result;
    }
    const float area = SignedArea(pts);
    if (std::fabs(area) < 1e-6f) {
        result.Error = "no area";
        return result;
    }
    // The ear and convexity tests read a left turn as convex, so clockwise input has to be
    // reversed first.
    if (area < 0.0f) std::reverse(pts.begin(), pts.end());
    // Still cut what can be cut: the pieces may overlap, but the shape stays roughly as authored.
    if (CrossesItself(pts)) result.Error = "the path crosses itself";

    // Ear clipping.
    std::vector<int> remaining(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) remaining[i] = static_cast<int>(i);
    std::vector<std::vector<int>> polys;
    // A square with corners 0 to 3 first loses the ear {3,0,1}, leaving {1,2,3}; the merge pass
    // below joins them again as {3,0,1,2}.
    while (remaining.size() > 3) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            const int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            const Vec2 a = pts[static_cast<std::size_t>(ia)], b = pts[static_cast<std::size_t>(ib)],
                       c = pts[static_cast<std::size_t>(ic)];
            if (Cross3(a, b, c) <= 1e-7f) continue;  // reflex or flat corner: not an ear
            bool blocked = false;
            for (int other : remaining) {
                if (other == ia || other == ib || other == ic) continue;
                const Vec2 p = pts[static_cast<std::size_t>(other)];
                // A path that touches itself can hold the same position under two indices; since
                // InTriangle includes the corners, such a twin would block the ear.
                if (p == a || p == b || p == c) continue;
                if (InTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            polys.push_back({ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // Triangles already cut are kept, while the rest, still more than three corners, is left
        // out. An earlier crossing error is not overwritten.
        if (!clipped) {
            if (result.Error.empty()) result.Error = "no corner can be cut off (the path touches itself)";
            break;
        }
    }
    if (remaining.size() == 3) polys.push_back(remaining);

    // Merge neighbours while convex and within the vertex limit.
    bool merged = true;
    // Each merge removes one polygon, so the loop ends. The search restarts after a merge because
    // the larger piece may now fit, or no longer fit, with others.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < polys.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < polys.size() && !merged; ++j) {
                // The two shared corners are counted in both pieces: 6 + 4 - 2 = 8 fits the
                // default limit, 6 + 5 - 2 = 9 does not.
                if (polys[i].size() + polys[j].size() - 2 > static_cast<std::size_t>(maxVertices)) continue;
                std::vector<int> m = MergeAcrossSharedEdge(polys[i], polys[j]);
                if (m.empty() || !IsConvex(pts, m)) continue;
                polys[i] = std::move(m);
                polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }

    for (const auto& poly : polys) {
        std::vector<Vec2> piece;
        for (int idx : poly) piece.push_back(pts[static_cast<std::size_t>(idx)]);
        result.Pieces.push_back(std::move(piece));
    }
    return result;
}

}  // namespace Quorvel::Engine
