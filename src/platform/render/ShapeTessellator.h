#pragma once
// Turns vector shapes into triangle lists for RenderDevice::DrawGeometry.
// Outlines are point loops; fills and strokes append consecutive triangles
// (three vertices each) to `out`. Units are whatever the caller uses (world
// units before projection, or pixels after), so the same helpers serve both.

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine::ShapeTessellator {

/// Segments for a circle of this radius in pixels: smooth but bounded.
int SegmentsForRadius(float radiusPixels);

// Outlines, counter-clockwise in a y-up frame.
std::vector<Vec2> CircleOutline(Vec2 center, float radius, int segments);
std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 radii, int segments);
/// `radius` is clamped to half the shorter side.
std::vector<Vec2> RoundedRectOutline(Vec2 center, Vec2 size, float radius, int segmentsPerCorner);
std::vector<Vec2> RectOutline(Vec2 center, Vec2 size);
/// A stadium around the segment a-b.
std::vector<Vec2> CapsuleOutline(Vec2 a, Vec2 b, float radius, int segmentsPerCap);

/// Twice the signed area; positive for counter-clockwise loops (y up).
float SignedArea2(std::span<const Vec2> loop);
/// Sum of the areas of the triangles in `triangles` (consecutive triples).
float TriangleArea(std::span<const Vertex> triangles);

/// Fan from the first point; the loop must be convex.
void FillConvex(std::span<const Vec2> loop, Color color, std::vector<Vertex>& out);
/// Simple polygon (convex or concave, either winding) by ear clipping.
/// Returns false and appends nothing for fewer than three usable points.
bool FillPolygon(std::span<const Vec2> loop, Color color, std::vector<Vertex>& out);
/// A band of `width` centred on the polyline; mitred joins, clamped at sharp angles.
void Stroke(std::span<const Vec2> points, float width, bool closed, Color color, std::vector<Vertex>& out);
/// Soft edge: a band from the loop outwards by `width` fading from `color` to transparent.
/// Drawn around a fill in pixel space it hides the stair steps of the edge.
/// With `inward` the band goes to the loop's inside (the hole of a ring).
void Fringe(std::span<const Vec2> loop, float width, Color color, std::vector<Vertex>& out, bool inward = false);
/// Stroke plus a `feather` band on each side fading to transparent: an
/// anti-aliased line when drawn in pixel space.
void StrokeSoft(std::span<const Vec2> points, float width, float feather, bool closed, Color color,
                std::vector<Vertex>& out);
/// Annulus between two radii.
void FillRing(Vec2 center, float innerRadius, float outerRadius, int segments, Color color, std::vector<Vertex>& out);
/// Axis-aligned quad with texture coordinates (u0,v0) at the top-left corner `rect.x, rect.y`.
void Quad(const RectF& rect, Color color, std::vector<Vertex>& out, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});

// Convenience forms producing a fresh list.
std::vector<Vertex> Circle(Vec2 center, float radius, Color color, int segments = 48);
std::vector<Vertex> Ring(Vec2 center, float innerRadius, float outerRadius, Color color, int segments = 48);
std::vector<Vertex> RoundedRect(Vec2 center, Vec2 size, float radius, Color color, int segmentsPerCorner = 8);
std::vector<Vertex> Polygon(std::span<const Vec2> loop, Color color);
std::vector<Vertex> Capsule(Vec2 a, Vec2 b, float radius, Color color, int segmentsPerCap = 16);
std::vector<Vertex> LineStrip(std::span<const Vec2> points, float width, Color color, bool closed = false);

}  // namespace Quorvel::Engine::ShapeTessellator
