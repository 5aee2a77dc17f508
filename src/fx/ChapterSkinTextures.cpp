/*
 * Paints anti-aliased shapes into a pixel buffer and turns the results into textures. A shape
 * hands Paint a bounding box and a function giving the signed distance to its edge; Paint converts
 * that distance to coverage, and Blend lays the colour over what is already there, so the order of
 * calls matters. TilePixels composes the background patterns from these shapes. ApplyBackTile
 * fetches such a pattern through the texture cache, while Upload and Release handle textures the
 * caller owns.
 */
#include "fx/ChapterSkinTextures.h"

#include <algorithm>
#include <cmath>

#include "fx/ProceduralTextures.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

// Zeroed bytes make every pixel transparent. Pixels lie row by row with four bytes each, so pixel
// (x, y) starts at (y * width + x) * 4.
PixelCanvas::PixelCanvas(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height * 4), 0) {}

// Replaces what is there, alpha included, instead of blending. Channels must lie in 0 to 1, and
// fractions are cut off: 0.5 is stored as 127.
void PixelCanvas::Fill(Engine::Color color) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = static_cast<std::uint8_t>(color.r * 255.0f);
            p[1] = static_cast<std::uint8_t>(color.g * 255.0f);
            p[2] = static_cast<std::uint8_t>(color.b * 255.0f);
            p[3] = static_cast<std::uint8_t>(color.a * 255.0f);
        }
    }
}

// Source-over blending with colour kept unmultiplied by alpha. White at 0.55 over an empty pixel
// gives outA 0.55 and colour 0.55 / 0.55 = 1, so it stays pure white with alpha 140 rather than
// darkening towards the empty pixel's black.
void PixelCanvas::Blend(int x, int y, Engine::Color color, float coverage) {
    // Shapes may reach past the canvas; the parts outside are dropped here.
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0.0f) return;
    std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    const float da = p[3] / 255.0f;
    const float outA = a + da * (1.0f - a);
    auto mix = [&](std::uint8_t dst, float src) {
        // With source and destination both fully transparent, the division below would be by zero.
        if (outA <= 0.0f) return std::uint8_t{0};
        const float v = (src * a + dst / 255.0f * da * (1.0f - a)) / outA;
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    p[0] = mix(p[0], color.r);
    p[1] = mix(p[1], color.g);
    p[2] = mix(p[2], color.b);
    p[3] = static_cast<std::uint8_t>(outA * 255.0f + 0.5f);
}

// Visits the pixels of the box, widened for the soft edge and cut to the canvas, and asks
// `distance` about each one's centre. A box wholly off the canvas leaves the loops empty. The box
// must enclose the shape, since nothing beyond its margin is painted.
template <class Distance>
void PixelCanvas::Paint(Engine::Vec2 min, Engine::Vec2 max, Engine::Color color, float softness, Distance distance) {
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x - softness - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y - softness - 1)));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(max.x + softness + 1)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(max.y + softness + 1)));
    // The lower limit keeps a softness of 0 from dividing by zero and still leaves a half-pixel
    // fade.
    const float soft = std::max(softness, 0.5f);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Signed distance to the shape's edge, negative inside.
            const float d = distance(Engine::Vec2{x + 0.5f, y + 0.5f});
            // The fade is centred on the edge: with a softness of 1, a distance of -0.5 gives full
            // coverage, 0 gives half and 0.5 gives none.
            Blend(x, y, color, std::clamp(0.5f - d / soft, 0.0f, 1.0f));
        }
    }
}

void PixelCanvas::Disc(Engine::Vec2 c, float radius, Engine::Color color, float softness) {
    Paint(c - Engine::Vec2{radius, radius}, c + Engine::Vec2{radius, radius}, color, softness,
          [&](Engine::Vec2 p) { return (p - c).Length() - radius; });
}

// The band is centred on the radius: radius 10 with thickness 2 covers 9 to 11. The box reaches
// two pixels past the radius, which is room for the outer half of a band up to 3 wide.
void PixelCanvas::Ring(Engine::Vec2 c, float radius, float thickness, Engine::Color color) {
    Paint(c - Engine::Vec2{radius, radius}, c + Engine::Vec2{radius, radius}, color, 1.0f,
          [&](Engine::Vec2 p) { return std::abs((p - c).Length() - radius) - thickness * 0.5f; });
}

// Measures the distance to the nearest point of the segment, which gives the line round ends.
void PixelCanvas::Line(Engine::Vec2 a, Engine::Vec2 b, float thickness, Engine::Color color) {
    const Engine::Vec2 lo{std::min(a.x, b.x) - thickness, std::min(a.y, b.y) - thickness};
    const Engine::Vec2 hi{std::max(a.x, b.x) + thickness, std::max(a.y, b.y) + thickness};
    const Engine::Vec2 ab = b - a;
    // When both ends coincide, this floor avoids a division by zero and the line becomes a dot.
    const float len2 = std::max(ab.x * ab.x + ab.y * ab.y, 1e-6f);
    Paint(lo, hi, color, 1.0f, [&](Engine::Vec2 p) {
        const Engine::Vec2 ap = p - a;
        // Clamping holds the nearest point on the segment. From (0, 0) to (10, 0), the point (13,
        // 4) projects to 1.3, is held at 1 and lies 5 from the end.
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f);
        return (p - (a + ab * t)).Length() - thickness * 0.5f;
    });
}

// Measures the distance to a box shrunk by the radius, then takes the radius off, which rounds the
// corners. For a box from (0, 0) to (20, 10) with radius 2, the shrunk half size is (8, 3); the
// point (21, 5) gives 3 - 2 = 1 outside, and the centre gives -3 - 2 = -5. The radius should not
// exceed half the shorter side.
void PixelCanvas::RoundedBox(Engine::Vec2 min, Engine::Vec2 max, float radius, Engine::Color color) {
    const Engine::Vec2 c = (min + max) * 0.5f;
    const Engine::Vec2 half = (max - min) * 0.5f - Engine::Vec2{radius, radius};
    Paint(min, max, color, 1.0f, [&](Engine::Vec2 p) {
        const float qx = std::abs(p.x - c.x) - half.x, qy = std::abs(p.y - c.y) - half.y;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

void PixelCanvas::RoundedFrame(Engine::Vec2 min, Engine::Vec2 max, float radius, float thickness, Engine::Color color) {
    const Engine::Vec2 c = (min + max) * 0.5f;
    const Engine::Vec2 half = (max - min) * 0.5f - Engine::Vec2{radius, radius};
    // Half the outline lies outside the box, so the painted area must grow with the thickness.
    const Engine::Vec2 pad{thickness, thickness};
    Paint(min - pad, max + pad, color, 1.0f, [&](Engine::Vec2 p) {
        const float qx = std::abs(p.x - c.x) - half.x, qy = std::abs(p.y - c.y) - half.y;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
        // The absolute value folds the inside onto the outside, leaving a band around the edge in
        // place of a filled box.
        return std::abs(d) - thickness * 0.5f;
    });
}

namespace {
// Distance from p to the segment ab.
float SegmentDistance(Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b) {
    const Engine::Vec2 ab = b - a, ap = p - a;
    // Keeps a segment of no length, such as a repeated corner, from dividing by zero.
    const float len2 = std::max(ab.SqrLength(), 1e-6f);
    const float t = std::clamp(Engine::Vec2::Dot(ap, ab) / len2, 0.0f, 1.0f);
    return (p - (a + ab * t)).Length();
}

// The list must not be empty, as the first point seeds both corners. Polygon and Stroke check the
// size before calling.
void Bounds(const std::vector<Engine::Vec2>& points, Engine::Vec2& lo, Engine::Vec2& hi) {
    lo = hi = points.front();
    for (const Engine::Vec2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}
}  // namespace

void PixelCanvas::Polygon(const std::vector<Engine::Vec2>& points, Engine::Color color) {
    if (points.size() < 3) return;
    Engine::Vec2 lo, hi;
    Bounds(points, lo, hi);
    Paint(lo, hi, color, 1.0f, [&](Engine::Vec2 p) {
        float nearest = 1e9f;
        bool inside = false;
        // j trails i by one and starts at the last corner, so the closing edge is covered without
        // repeating a point.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Engine::Vec2 a = points[i], b = points[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // Counts the edges crossed by a ray going right from p; an odd count means inside. In
            // a square from (0, 0) to (10, 10), the point (5, 5) crosses only the side at x = 10.
            // The division can't be by zero, because the first test passes only when the two ends
            // differ in y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

// One distance function covers all the segments, so a pixel near a joint is blended a single time.
void PixelCanvas::Stroke(const std::vector<Engine::Vec2>& points, bool closed, float thickness, Engine::Color color) {
    if (points.size() < 2) return;
    Engine::Vec2 lo, hi;
    Bounds(points, lo, hi);
    const Engine::Vec2 pad{thickness, thickness};
    Paint(lo - pad, hi + pad, color, 1.0f, [&](Engine::Vec2 p) {
        float nearest = 1e9f;
        // A closed line has one more segment, from the last point back to the first, which the
        // index wraps round to reach. An open one stops before the wrap.
        const std::size_t count = closed ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < count; ++i) {
            nearest = std::min(nearest, SegmentDistance(p, points[i], points[(i + 1) % points.size()]));
        }
        return nearest - thickness * 0.5f;
    });
}

void PixelCanvas::Arc(Engine::Vec2 c, float radius, float fromDeg, float toDeg, float thickness, Engine::Color color) {
    const float from = fromDeg * Engine::Deg2Rad, to = toDeg * Engine::Deg2Rad;
    const float sweep = to - from;
    const Engine::Vec2 a{c.x + std::cos(from) * radius, c.y + std::sin(from) * radius};
    const Engine::Vec2 b{c.x + std::cos(to) * radius, c.y + std::sin(to) * radius};
    const float pad = radius + thickness;
    Paint(c - Engine::Vec2{pad, pad}, c + Engine::Vec2{pad, pad}, color, 1.0f, [&](Engine::Vec2 p) {
        const Engine::Vec2 d = p - c;
        // Angles are taken relative to the start and brought into one turn from 0, so the sweep
        // test needs no case for crossing the ±180 degree seam.
        float angle = std::atan2(d.y, d.x) - from;
        const float turn = 2.0f * Engine::Pi;
        angle = std::fmod(angle, turn);
        // fmod keeps the sign of its input, hence this step for negative angles.
        if (angle < 0.0f) angle += turn;
        // A negative sweep covers the far end of the turn: from 0 to -90 degrees, a point at -45
        // has angle 315, which is at least 360 - 90 = 270. A sweep of a full turn or more accepts
        // every angle.
        if (std::abs(sweep) >= turn || (sweep >= 0.0f ? angle <= sweep : angle >= turn + sweep)) {
            return std::abs(d.Length() - radius) - thickness * 0.5f;
        }
        // Beside the arc the nearer end point counts, which rounds off both ends.
        return std::min((p - a).Length(), (p - b).Length()) - thickness * 0.5f;
    });
}

namespace ChapterSkinTextures {
namespace {

// A five-pointed star's corners around `c`, the first point up.
std::vector<Engine::Vec2> StarPoints(Engine::Vec2 c, float outer, float inner) {
    std::vector<Engine::Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // The corners are 36 degrees apart. With y pointing down, -90 degrees is up; even steps
        // take the outer radius and odd ones the inner.
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * Engine::Deg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return points;
}

}  // namespace

// Strong and faint strokes share one white and differ in alpha only, leaving the hue to the tint.
// The tile is repeated side by side, so a change to a stroke that reaches an edge must be checked
// against the opposite edge.
PixelCanvas TilePixels(ETilePattern pattern) {
    PixelCanvas c(TileSize, TileSize);
    const float s = static_cast<float>(TileSize);
    const Engine::Color line{1, 1, 1, 0.55f}, faint{1, 1, 1, 0.22f};
    switch (pattern) {
        case ETilePattern::Grid:
            // Only the top and left edges get a strong line; the next tile's own lines close the
            // right and bottom. The half of each line that falls off the canvas is cut.
            c.Line({0, 0}, {s, 0}, 3, line);
            c.Line({0, 0}, {0, s}, 3, line);
            c.Line({s * 0.5f, 0}, {s * 0.5f, s}, 1.5f, faint);
            c.Line({0, s * 0.5f}, {s, s * 0.5f}, 1.5f, faint);
            break;
        case ETilePattern::Hexagon: {
            // A hexagon centred in the tile with spokes to the tile edges, so tiles join into a honeycomb.
            const Engine::Vec2 m{s * 0.5f, s * 0.5f};
            Engine::Vec2 prev{};
            // Seven steps for six sides: the first only sets the starting corner and the last
            // returns to it. Starting at 30 degrees puts corners straight above and below the
            // centre, where the spokes begin.
            for (int i = 0; i <= 6; ++i) {
                const float a = (30.0f + 60.0f * static_cast<float>(i)) * Engine::Deg2Rad;
                const Engine::Vec2 p{m.x + std::cos(a) * s * 0.32f, m.y + std::sin(a) * s * 0.32f};
                if (i > 0) c.Line(prev, p, 3, line);
                prev = p;
            }
            c.Line({m.x, m.y - s * 0.32f}, {m.x, 0}, 3, line);
            c.Line({m.x, m.y + s * 0.32f}, {m.x, s}, 3, line);
            c.Disc(m, 5, faint);
            break;
        }
        case ETilePattern::Diamond:
            // The corners sit at the middle of the tile's edges, where they touch those of the
            // neighbouring tiles.
            c.Line({s * 0.5f, 0}, {s, s * 0.5f}, 3, line);
            c.Line({s, s * 0.5f}, {s * 0.5f, s}, 3, line);
            c.Line({s * 0.5f, s}, {0, s * 0.5f}, 3, line);
            c.Line({0, s * 0.5f}, {s * 0.5f, 0}, 3, line);
            c.Disc({s * 0.5f, s * 0.5f}, 6, faint);
            break;
        case ETilePattern::Dots:
            c.Disc({s * 0.25f, s * 0.25f}, 7, line);
            c.Disc({s * 0.75f, s * 0.75f}, 7, line);
            c.Ring({s * 0.75f, s * 0.25f}, 10, 2, faint);
            c.Ring({s * 0.25f, s * 0.75f}, 10, 2, faint);
            break;
        case ETilePattern::Stripes:
            // The strong stripe follows x + y = s. The faint ones follow x + y = 0 and x + y = 2s,
            // through the two corners where the strong stripes of neighbouring tiles pass.
            c.Line({0, s}, {s, 0}, 5, line);
            c.Line({-s * 0.5f, s * 0.5f}, {s * 0.5f, -s * 0.5f}, 5, faint);
            c.Line({s * 0.5f, s * 1.5f}, {s * 1.5f, s * 0.5f}, 5, faint);
            break;
        case ETilePattern::Circuit:
            c.Line({0, s * 0.3f}, {s * 0.4f, s * 0.3f}, 3, line);
            c.Line({s * 0.4f, s * 0.3f}, {s * 0.6f, s * 0.5f}, 3, line);
            c.Line({s * 0.6f, s * 0.5f}, {s, s * 0.5f}, 3, line);
            // The stub ends at y = 96, inside the ring's band from about 95 to 98, so the two
            // join.
            c.Line({s * 0.3f, s}, {s * 0.3f, s * 0.75f}, 3, faint);
            c.Ring({s * 0.3f, s * 0.7f}, 7, 3, line);
            c.Disc({s * 0.6f, s * 0.5f}, 6, line);
            break;
        case ETilePattern::Triangles:
            // Two rows of triangles whose edges meet across tiles: an up-pointing one and two halves.
            c.Stroke({{0, s}, {s * 0.5f, 0}, {s, s}}, false, 3, line);
            c.Line({0, s}, {s, s}, 3, line);
            c.Line({0, 0}, {s, 0}, 1.5f, faint);
            c.Stroke({{0, 0}, {s * 0.25f, s * 0.5f}}, false, 1.5f, faint);
            c.Stroke({{s, 0}, {s * 0.75f, s * 0.5f}}, false, 1.5f, faint);
            c.Disc({s * 0.5f, s * 0.68f}, 4, faint);
            break;
        case ETilePattern::Waves: {
            // Two sine waves one period per tile, so rows join seamlessly.
            for (int row = 0; row < 2; ++row) {
                std::vector<Engine::Vec2> wave;
                const float y0 = s * (0.25f + 0.5f * static_cast<float>(row));
                // 33 points make 32 segments, with both the first and the last on the edges. The
                // sine is 0 at either end, so the wave leaves at the height where the next tile
                // picks it up.
                for (int i = 0; i <= 32; ++i) {
                    const float x = s * static_cast<float>(i) / 32.0f;
                    wave.push_back({x, y0 + std::sin(x / s * 2.0f * Engine::Pi) * s * 0.1f});
                }
                c.Stroke(wave, false, row == 0 ? 3.0f : 1.5f, row == 0 ? line : faint);
            }
            break;
        }
        case ETilePattern::Stars:
            c.Stroke(StarPoints({s * 0.3f, s * 0.32f}, s * 0.17f, s * 0.07f), true, 2.5f, line);
            c.Disc({s * 0.78f, s * 0.2f}, 3, line);
            c.Disc({s * 0.7f, s * 0.78f}, 5, faint);
            c.Disc({s * 0.15f, s * 0.85f}, 2.5f, line);
            c.Ring({s * 0.7f, s * 0.78f}, 11, 1.5f, faint);
            break;
    }
    // A value matching no case comes back as a fully transparent tile.
    return c;
}

Engine::TextureId Upload(const PixelCanvas& canvas) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    Engine::RenderSystem* render = runtime ? Engine::RenderSystem::Of(*runtime) : nullptr;
    if (!render) return 0;
    return render->Device().CreateTexture(canvas.Width(), canvas.Height(), canvas.Data());
}

// An id of 0 is ignored, so the result of an Upload that found no device can be passed in as it
// is.
void Release(Engine::TextureId id) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    Engine::RenderSystem* render = runtime ? Engine::RenderSystem::Of(*runtime) : nullptr;
    if (render && id) render->Device().DestroyTexture(id);
}

void ApplyBackTile(Engine::SpriteRenderer& renderer, ETilePattern pattern, float tileSize) {
    // The cache key is built from the pattern's name, so two patterns must not share one. The
    // texture is the cache's, so it is not given to Release here.
    const Engine::TextureId id =
        ProceduralTextures::Get("Tile." + std::string(EnumName(pattern)), [pattern] { return TilePixels(pattern); });
    // Leaves before the renderer is touched, so its shape, tint and draw mode stay whole.
    if (!id) return;
    // The area is the plain shape's size the first time, then the tiled area already set.
    const Engine::Vec2 area =
        renderer.Shape.Kind == Engine::SpriteKind::Texture && renderer.DrawMode == Engine::SpriteDrawMode::Tiled
            ? renderer.TiledSize
            : renderer.Shape.Size;
    // The area has to be read before this line, which replaces the shape's size with that of one
    // tile. For a 20 by 30 area and tiles of 4, the shape is 4 by 4 afterwards and only TiledSize
    // still holds 20 by 30.
    renderer.Shape = Engine::Sprite::FromTexture(id, {tileSize, tileSize});
    // Only the pattern's lines are drawn now, not a wash over the whole area, so they may show stronger.
    renderer.Tint.a = std::max(renderer.Tint.a, PatternOpacity);
    // A later call recognises a dressed renderer by this mode together with the texture shape, and
    // then takes its area from TiledSize; the three must be set together.
    renderer.DrawMode = Engine::SpriteDrawMode::Tiled;
    renderer.TiledSize = area;
    // The pattern lies still under everything else: a camera may keep it as a picture with its clear.
    renderer.Backdrop = true;
}

}  // namespace ChapterSkinTextures

}  // namespace Quorvel
