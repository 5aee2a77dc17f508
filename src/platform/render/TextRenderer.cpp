/*
 * Draws one line of text as a single textured quad in screen space. Only the position and overall
 * scale of the transform are used, so the text stays upright when its object is rotated.
 */
#include "platform/render/TextRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/ShapeTessellator.h"

namespace Quorvel::Engine {

void TextRenderer::Draw(RenderContext& ctx) {
    if (Value.empty() || Tint.a <= 0.0f || Height <= 0.0f) return;
    const Mat4 m = GetTransform().RenderLocalToWorld();
    // Square root of the 2D determinant: scales of 2 and 8 give 4. Rotation does not change it,
    // and fabs keeps a mirrored transform valid.
    const float scale = std::sqrt(std::fabs(m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0]));
    const Vec3 origin = m.GetTranslation();
    // Value.size() counts bytes, so multi-byte characters only make this estimate of the width
    // larger.
    if (!ctx.IsVisible({origin.x, origin.y}, Height * scale * static_cast<float>(Value.size()))) return;

    // Round the pixel size so that a text scaled smoothly does not rasterise a new run every frame.
    TextRunStyle style;
    style.pixelSize = std::max(4.0f, std::round(Height * scale * ctx.pixelsPerUnit));
    style.bold = Bold;
    const TextRun run = ctx.device.RenderTextRun(Value, style);
    if (run.texture == 0 || run.width <= 0) return;

    const Vec2 anchor = ctx.WorldToScreen({origin.x, origin.y});
    float left = anchor.x;
    if (Align == TextAlign::Center)
        left -= run.width * 0.5f;
    else if (Align == TextAlign::Right)
        left -= static_cast<float>(run.width);
    const RectF rect{std::round(left), std::round(anchor.y - run.height * 0.5f), static_cast<float>(run.width),
                     static_cast<float>(run.height)};
    std::vector<Vertex>& v = ctx.scratch;
    v.clear();
    ShapeTessellator::Quad(rect, Tint, v);
    ctx.device.DrawGeometry(v, {}, run.texture, Blend);
}

}  // namespace Quorvel::Engine
