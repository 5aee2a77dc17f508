/*
 * Projects a polyline to screen pixels and submits it as one piece of geometry in a solid, dashed
 * or dotted style. Widths and lengths are converted to pixels as well, so the pattern is measured
 * along the projected line. Solid lines go to the tessellator whole; the other styles walk the
 * segments with a phase that carries over corners, collecting vertices in the context's shared
 * scratch buffer until a single draw call at the end.
 */
#include "platform/render/LineRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/ShapeTessellator.h"

namespace Quorvel::Engine {

void LineRenderer::Draw(RenderContext& ctx) {
    if (Points.size() < 2 || Width <= 0.0f || Tint.a <= 0.0f) return;
    const Mat4 m = GetTransform().RenderLocalToWorld();
    // The square root of the matrix's area factor is a single average scale: stretching by 2 and 8
    // gives 4.
    const float scale = UseWorldSpace ? 1.0f : std::sqrt(std::fabs(m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0]));
    std::vector<Vec2> pts;
    pts.reserve(Points.size() + 1);
    for (Vec2 p : Points) pts.push_back(UseWorldSpace ? ctx.WorldToScreen(p) : ctx.ToScreen(m, p));
    if (Loop) pts.push_back(pts.front());

    const float unit = ctx.pixelsPerUnit * scale;
    float width = Width * unit;
    Color col = Tint;
    // Lines thinner than a pixel are drawn one pixel wide and fainter instead: 0.4 px becomes 1 px
    // at 40% of the alpha.
    if (width < 1.0f) {
        col.a *= width;
        width = 1.0f;
    }
    std::vector<Vertex>& v = ctx.scratch;
    v.clear();
    if (Style == LineStyle::Solid) {
        ShapeTessellator::StrokeSoft(pts, width, 1.0f, false, col, v);
        ctx.device.DrawGeometry(v, {}, 0, Blend);
        return;
    }
    // Walk the polyline by arc length, emitting a dash or a dot every period.
    const bool dots = Style == LineStyle::Dotted;
    const float on = dots ? width : std::max(DashLength * unit, 1.0f);
    // The minimum of 1 px on a dash or a dot gap keeps the period above zero, so the walk below
    // advances.
    const float period = on + std::max(GapLength * unit, dots ? 1.0f : 0.0f);
    float phase = 0.0f;  // distance into the current period
    std::vector<Vec2> dash;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[i + 1];
        const float len = Vec2::Distance(a, b);
        if (len <= 1e-4f) continue;
        const Vec2 dir = (b - a) / len;
        float t = 0.0f;
        while (t < len) {
            if (dots) {
                // The exact comparison works because phase is reset to literal zero after each
                // period. With a period of 10, a 25 px segment has dots at 0, 10 and 20 and leaves
                // phase 5, so the next dot is 5 px into the following segment.
                if (phase == 0.0f) {
                    Vec2 c = a + dir * t;
                    float r = width * 0.5f;
                    ShapeTessellator::Quad({c.x - r, c.y - r, width, width}, col, v);
                }
                float step = std::min(period - phase, len - t);
                t += step;
                phase += step;
                if (phase >= period - 1e-4f) phase = 0.0f;
            } else {
                float step = std::min(period - phase, len - t);
                if (phase < on) {
                    float drawn = std::min(on - phase, len - t);
                    // A dash that crosses a corner keeps its earlier points, so it is stroked as
                    // one bent line rather than two pieces.
                    if (dash.empty()) dash.push_back(a + dir * t);
                    dash.push_back(a + dir * (t + drawn));
                    if (phase + drawn >= on - 1e-4f) {
                        ShapeTessellator::StrokeSoft(dash, width, 1.0f, false, col, v);
                        dash.clear();
                    }
                }
                t += step;
                phase += step;
                if (phase >= period - 1e-4f) phase = 0.0f;
            }
        }
    }
    // The line may end in the middle of a dash; the part collected so far is still drawn.
    if (dash.size() >= 2) ShapeTessellator::StrokeSoft(dash, width, 1.0f, false, col, v);
    if (v.empty()) return;
    ctx.device.DrawGeometry(v, {}, dots ? ctx.textures.disc : 0, Blend);
}

}  // namespace Quorvel::Engine
