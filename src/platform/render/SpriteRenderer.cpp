/*
 * Turns a sprite's shape into pixel-space triangles and passes them to the render device. Draw
 * drops sprites that cannot show, draws the glow first so that the shape lands on top, then takes
 * the texture path or the outline path. The passes share ctx.scratch: each one refills it and
 * submits it before the next starts, so its contents never outlive a pass. A dissolving outline
 * shape goes through Shatter just before it is submitted, while a dissolving texture only fades.
 * PictureKey hashes the fields that these paths read, so a new field that affects drawing belongs
 * there too.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/ShapeTessellator.h"

namespace Quorvel::Engine {
namespace {

constexpr float EdgeFeatherPixels = 1.0f;
// A grid of 64 by 64 tiles just fits this limit; 64 by 65 is over it, and then no tile is drawn at
// all.
constexpr int MaxTiles = 4096;
// Pixels beyond the target's edge a shape may reach and still touch it (rasterisers round either way).
constexpr float OffTargetMargin = 2.0f;

// Stable pseudo-random value in [0, 1) for shard `i`.
float Hash01(std::uint32_t i) {
    // The same index gives the same value in each frame, which keeps a shard's path steady while
    // Dissolve changes. Only 24 bits are kept because a float holds that many exactly, so the
    // result stays below 1.
    i ^= i >> 16;
    i *= 0x7feb352dU;
    i ^= i >> 15;
    i *= 0x846ca68bU;
    i ^= i >> 16;
    return static_cast<float>(i & 0xFFFFFF) / 16777216.0f;
}

Vec2 Column(const Mat4& m, int c) {
    return {m.m[c][0], m.m[c][1]};
}

}  // namespace

Vec2 Sprite::HalfExtents() const {
    // Extents are measured from the origin, not from the middle of the points: x values running
    // from 1 to 3 give 3, not 1. A line adds half its width.
    if (Kind == SpriteKind::Polygon || Kind == SpriteKind::Line) {
        Vec2 h{};
        for (Vec2 p : Points) h = {std::max(h.x, std::fabs(p.x)), std::max(h.y, std::fabs(p.y))};
        float pad = Kind == SpriteKind::Line ? Thickness * 0.5f : 0.0f;
        return {h.x + pad, h.y + pad};
    }
    return {std::fabs(Size.x) * 0.5f, std::fabs(Size.y) * 0.5f};
}

std::uint64_t SpriteRenderer::PictureKey() const {
    std::uint64_t h = Renderer::PictureKey();
    const Sprite& s = Shape;
    // Both arrays hold elements of one type, so there are no padding bytes with random content to
    // disturb the hash. Their lengths must match the lists.
    const float numbers[13] = {s.Size.x, s.Size.y,      s.CornerRadius, s.Thickness, s.Uv.x,
                               s.Uv.y,   s.Uv.width,    s.Uv.height,    TiledSize.x, TiledSize.y,
                               GlowSize, GlowIntensity, Dissolve};
    h = Mix(h, numbers, sizeof numbers);
    h = Mix(h, &GlowColor, sizeof GlowColor);
    const std::uint32_t flags[9] = {static_cast<std::uint32_t>(s.Kind),   s.Outline, s.Closed, s.Texture,
                                    static_cast<std::uint32_t>(DrawMode), FlipX,     FlipY,    Glow,
                                    static_cast<std::uint32_t>(Blend)};
    h = Mix(h, flags, sizeof flags);
    return s.Points.empty() ? h : Mix(h, s.Points.data(), s.Points.size() * sizeof(Vec2));
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (Shape.Kind == SpriteKind::None || Dissolve >= 1.0f || Tint.a <= 0.0f) return;
    Mat4 m = GetTransform().RenderLocalToWorld();
    // Multiplying on the right mirrors the shape in its own space, before the object's rotation. A
    // single flip makes the determinant negative, hence the fabs below.
    if (FlipX || FlipY) m = m * Mat4::Scale({FlipX ? -1.0f : 1.0f, FlipY ? -1.0f : 1.0f, 1.0f});
    // The determinant is the area factor, so its root is one average length scale: an object
    // scaled 4 by 1 gets 2, and its strokes widen by 2 on all sides. An object squashed flat gives
    // 0 and is skipped.
    const float det = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0];
    const float pixelScale = ctx.pixelsPerUnit * std::sqrt(std::fabs(det));
    if (pixelScale <= 0.0f) return;

    Vec2 half = Shape.HalfExtents();
    if (DrawMode == SpriteDrawMode::Tiled && Shape.Kind == SpriteKind::Texture) half = TiledSize * 0.5f;
    const float scaleMax = std::max(Column(m, 0).Length(), Column(m, 1).Length());
    const Vec3 origin = m.GetTranslation();
    // Tests a circle, so rotation does not matter. Half extents of 3 and 4 at scale 2 with a 0.6
    // glow give 5 x 2 + 0.6 = 10.6 world units.
    if (!ctx.IsVisible({origin.x, origin.y}, half.Length() * scaleMax + (Glow ? GlowSize : 0.0f))) return;

    if (Glow && Dissolve < 1.0f) DrawGlow(ctx, m, half);
    if (Shape.Kind == SpriteKind::Texture) {
        DrawTexture(ctx, m);
    } else {
        DrawShape(ctx, m, pixelScale);
    }
}

void SpriteRenderer::DrawGlow(RenderContext& ctx, const Mat4& m, Vec2 half) {
    if (!ctx.textures.glow) return;
    Vec2 ax = Column(m, 0), ay = Column(m, 1);
    // Scale is split from direction so that GlowSize is added in world units. A half width of 1 at
    // scale 3 with a 0.6 glow reaches 3.6, not 4.8.
    const float sx = ax.Length(), sy = ay.Length();
    ax = ax.Normalized();
    ay = ay.Normalized();
    Vec3 o = m.GetTranslation();
    const Vec2 c{o.x, o.y};
    const float hx = half.x * sx + GlowSize, hy = half.y * sy + GlowSize;
    Color col = Tint * GlowColor;
    float intensity = std::max(GlowIntensity, 0.0f) * (1.0f - Mathf::Clamp01(Dissolve));
    std::vector<Vertex>& v = ctx.scratch;
    // Alpha cannot exceed its full value in one pass, so the excess goes into further ones: an
    // intensity of 2.5 draws at 1, 1 and 0.5.
    while (intensity > 0.001f) {
        Color pass = col.WithAlpha(col.a * std::min(intensity, 1.0f));
        intensity -= 1.0f;
        Vertex tl{ctx.WorldToScreen(c - ax * hx + ay * hy), pass, {0, 0}};
        Vertex tr{ctx.WorldToScreen(c + ax * hx + ay * hy), pass, {1, 0}};
        Vertex br{ctx.WorldToScreen(c + ax * hx - ay * hy), pass, {1, 1}};
        Vertex bl{ctx.WorldToScreen(c - ax * hx - ay * hy), pass, {0, 1}};
        v.assign({tl, tr, br, tl, br, bl});
        ctx.device.DrawGeometry(v, {}, ctx.textures.glow, BlendMode::Additive);
    }
}

void SpriteRenderer::DrawTexture(RenderContext& ctx, const Mat4& m) {
    if (!Shape.Texture) return;
    Color col = Tint.WithAlpha(Tint.a * (1.0f - Mathf::Clamp01(Dissolve)));
    std::vector<Vertex>& v = ctx.scratch;
    v.clear();
    const RectF uv = Shape.Uv;
    // A tiled sprite can span far more than the screen (a stage's background): tiles wholly off the target
    // are left out, since the device would still scale each of them only to clip it away. A whole quad goes
    // or stays, so the tiles that remain are drawn exactly as before.
    const bool cull = DrawMode != SpriteDrawMode::Simple;
    const float right = static_cast<float>(ctx.device.Width()) + OffTargetMargin;
    const float bottom = static_cast<float>(ctx.device.Height()) + OffTargetMargin;
    auto quad = [&](Vec2 lo, Vec2 hi, float fx, float fy) {
        // lo/hi are local corners (y up); fx, fy the covered fraction of a tile.
        Vertex tl{ctx.ToScreen(m, {lo.x, hi.y}), col, {uv.x, uv.y}};
        Vertex tr{ctx.ToScreen(m, {hi.x, hi.y}), col, {uv.x + uv.width * fx, uv.y}};
        Vertex br{ctx.ToScreen(m, {hi.x, lo.y}), col, {uv.x + uv.width * fx, uv.y + uv.height * fy}};
        Vertex bl{ctx.ToScreen(m, {lo.x, lo.y}), col, {uv.x, uv.y + uv.height * fy}};
        // Rotation can put any corner outermost, so the bounds come from all four. A tile larger
        // than the screen is kept even when no corner is on it.
        if (cull) {
            const float x0 = std::min({tl.position.x, tr.position.x, br.position.x, bl.position.x});
            const float x1 = std::max({tl.position.x, tr.position.x, br.position.x, bl.position.x});
            const float y0 = std::min({tl.position.y, tr.position.y, br.position.y, bl.position.y});
            const float y1 = std::max({tl.position.y, tr.position.y, br.position.y, bl.position.y});
            if (x1 < -OffTargetMargin || y1 < -OffTargetMargin || x0 > right || y0 > bottom) return;
        }
        v.insert(v.end(), {tl, tr, br, tl, br, bl});
    };
    if (DrawMode == SpriteDrawMode::Simple) {
        // The signed size is used here, so a negative Shape.Size mirrors the texture; the tiled
        // branch takes absolute values instead.
        Vec2 h = Shape.Size * 0.5f;
        quad(-h, h, 1.0f, 1.0f);
    } else {
        const Vec2 tile{std::fabs(Shape.Size.x), std::fabs(Shape.Size.y)};
        if (tile.x <= 1e-6f || tile.y <= 1e-6f) return;
        const Vec2 area{std::fabs(TiledSize.x), std::fabs(TiledSize.y)};
        // Rounding up counts the partial tile. An area 2.5 wide with tiles of 1 gives 3 columns,
        // the last starting at 0.75 with w = 0.5 and showing half the texture. A zero area gives
        // no tiles.
        const int nx = static_cast<int>(std::ceil(area.x / tile.x)), ny = static_cast<int>(std::ceil(area.y / tile.y));
        if (nx * ny > MaxTiles) return;
        // Rows start at the top so a partial tile sits at the bottom and right.
        for (int j = 0; j < ny; ++j) {
            float top = area.y * 0.5f - static_cast<float>(j) * tile.y;
            float h = std::min(tile.y, top + area.y * 0.5f);
            for (int i = 0; i < nx; ++i) {
                float left = -area.x * 0.5f + static_cast<float>(i) * tile.x;
                float w = std::min(tile.x, area.x * 0.5f - left);
                quad({left, top - h}, {left + w, top}, w / tile.x, h / tile.y);
            }
        }
    }
    if (!v.empty()) ctx.device.DrawGeometry(v, {}, Shape.Texture, Blend);
}

void SpriteRenderer::DrawShape(RenderContext& ctx, const Mat4& m, float pixelScale) {
    const Sprite& s = Shape;
    const Vec2 r = s.Size * 0.5f;
    std::vector<Vec2> loop;
    bool stroke = s.Outline;
    bool closed = true;
    bool convex = true;
    float strokeWidth = s.Thickness;
    switch (s.Kind) {
        case SpriteKind::Circle:
            loop = ShapeTessellator::EllipseOutline(
                {}, r, ShapeTessellator::SegmentsForRadius(std::max(r.x, r.y) * pixelScale));
            break;
        case SpriteKind::Ring: {
            // The stroke is centred on its loop, so the loop is pulled in by half the band. An
            // outer radius of 2 with Thickness 0.5 gives 1.75, and the band covers 1.5 to 2.
            Vec2 mid{std::max(r.x - s.Thickness * 0.5f, 0.0f), std::max(r.y - s.Thickness * 0.5f, 0.0f)};
            loop = ShapeTessellator::EllipseOutline(
                {}, mid, ShapeTessellator::SegmentsForRadius(std::max(r.x, r.y) * pixelScale));
            stroke = true;
            break;
        }
        case SpriteKind::Rect:
            loop = ShapeTessellator::RectOutline({}, s.Size);
            break;
        case SpriteKind::RoundedRect: {
            int seg = std::clamp(ShapeTessellator::SegmentsForRadius(s.CornerRadius * pixelScale) / 4, 2, 16);
            loop = ShapeTessellator::RoundedRectOutline({}, s.Size, s.CornerRadius, seg);
            break;
        }
        case SpriteKind::Capsule: {
            float rad = std::fabs(r.y);
            // The caps count towards the length: 4 long and 1 thick leaves centres at -1.5 and
            // 1.5. A capsule shorter than its diameter becomes a circle.
            float along = std::max(std::fabs(r.x) - rad, 0.0f);
            int seg = std::max(ShapeTessellator::SegmentsForRadius(rad * pixelScale) / 2, 6);
            loop = ShapeTessellator::CapsuleOutline({-along, 0.0f}, {along, 0.0f}, rad, seg);
            break;
        }
        case SpriteKind::Polygon:
            loop = s.Points;
            convex = false;
            break;
        case SpriteKind::Line:
            loop = s.Points;
            stroke = true;
            closed = s.Closed;
            break;
        default:
            return;
    }
    if (loop.size() < 2) return;
    // From here the loop is in pixels, so stroke and feather widths are not stretched by uneven
    // scaling. It is a copy, so Shape.Points stays in local units.
    for (Vec2& p : loop) p = ctx.ToScreen(m, p);

    Color col = Tint;
    std::vector<Vertex>& v = ctx.scratch;
    v.clear();
    if (stroke) {
        float w = strokeWidth * pixelScale;
        // Lines thinner than a pixel are drawn one pixel wide and fainter.
        if (w < 1.0f) {
            // A width of 0.25 pixels becomes one pixel at a quarter of the alpha, so thin lines
            // fade out instead of breaking up.
            col.a *= std::max(w, 0.0f);
            w = 1.0f;
        }
        // Feathering is off during a dissolve, as is the fringe below, because Shatter would cut
        // those bands into shards as well.
        ShapeTessellator::StrokeSoft(loop, w, Dissolve > 0.0f ? 0.0f : EdgeFeatherPixels, closed, col, v);
    } else {
        if (convex) {
            ShapeTessellator::FillConvex(loop, col, v);
        } else if (!ShapeTessellator::FillPolygon(loop, col, v)) {
            return;
        }
        if (Dissolve <= 0.0f) ShapeTessellator::Fringe(loop, EdgeFeatherPixels, col, v);
    }
    if (Dissolve > 0.0f) {
        Vec3 o = m.GetTranslation();
        Shatter(ctx, v, ctx.WorldToScreen({o.x, o.y}));
    }
    if (!v.empty()) ctx.device.DrawGeometry(v, {}, 0, Blend);
}

void SpriteRenderer::Shatter(RenderContext& ctx, std::vector<Vertex>& tris, Vec2 center) {
    const float d = Mathf::Clamp01(Dissolve);
    const float travel = ctx.pixelsPerUnit * 1.2f;
    std::vector<Vertex> out;
    // Each triangle becomes four, so three vertices turn into at most twelve.
    out.reserve(tris.size() * 4);
    std::uint32_t shard = 0;
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vertex a = tris[t], b = tris[t + 1], c = tris[t + 2];
        auto mid = [](const Vertex& p, const Vertex& q) {
            return Vertex{(p.position + q.position) * 0.5f, p.color, (p.uv + q.uv) * 0.5f};
        };
        // Cutting at the edge midpoints gives three corner pieces and a middle one that together
        // cover the triangle exactly.
        const Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
        const Vertex pieces[4][3] = {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}};
        for (const auto& piece : pieces) {
            // With h = 0.5 a shard starts to move when d passes 0.3 and is gone at 0.7. As h stays
            // below 1, the last ones start before 0.6 and all are gone at 1. The offset index
            // gives h2 a value of its own for direction, distance and spin.
            const float h = Hash01(shard), h2 = Hash01(shard + 0x9E3779B9u);
            ++shard;
            // Each shard starts to go at its own moment, so the sprite crumbles rather than fades.
            const float p = Mathf::Clamp01((d - h * 0.6f) / 0.4f);
            if (p >= 1.0f) continue;
            const Vec2 g = (piece[0].position + piece[1].position + piece[2].position) / 3.0f;
            Vec2 dir = (g - center).Normalized();
            // A unit vector has squared length 1, so a smaller result means the shard sits on the
            // centre and has no outward direction; it gets a pseudo-random one.
            if (dir.SqrLength() < 0.5f) dir = Vec2::FromAngle(h2 * 360.0f);
            const Vec2 drift = dir * (p * travel * (0.5f + h2));
            const float angle = (h2 - 0.5f) * 2.0f * p, cs = std::cos(angle), sn = std::sin(angle);
            const float shrink = 1.0f - 0.6f * p;
            for (const Vertex& vtx : piece) {
                Vec2 q = (vtx.position - g) * shrink;
                Vertex o = vtx;
                // Shrinks and turns the shard about its own centroid before moving it. At p = 0
                // this yields the original position, so nothing jumps when the dissolve begins.
                o.position = g + Vec2{q.x * cs - q.y * sn, q.x * sn + q.y * cs} + drift;
                o.color.a *= 1.0f - p;
                out.push_back(o);
            }
        }
    }
    // Pieces are built in a separate list because tris is still being read; the swap then hands
    // the result back through the caller's buffer.
    tris.swap(out);
}

}  // namespace Quorvel::Engine
