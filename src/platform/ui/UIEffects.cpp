/*
 * Mesh effects that recolour vertices in place and leave positions alone. They work per vertex, so
 * shades inside a quad come from interpolation between its corners.
 */
#include "platform/ui/UIEffects.h"

namespace Quorvel::Engine {

void UIGradient::ModifyMesh(UIMesh& mesh, const UIRect& rect) const {
    for (Vertex& v : mesh.Vertices) {
        // t runs from Color1's side (0) to Color2's side (1).
        const float t = Dir == Direction::Vertical
                            ? (rect.height != 0 ? 1.0f - (v.position.y - rect.y) / rect.height : 0.0f)
                            : (rect.width != 0 ? (v.position.x - rect.x) / rect.width : 0.0f);
        v.color = v.color * Mathf::Lerp(Color1, Color2, t);
    }
}

void UIColorFactor::ModifyMesh(UIMesh& mesh, const UIRect&) const {
    for (Vertex& v : mesh.Vertices) {
        const Color c = v.color;
        if (FactorMode == Mode::Multiply) {
            v.color = Mathf::Lerp(c, c * FactorColor.WithAlpha(1.0f), Factor);
        } else {
            v.color = {Mathf::Clamp01(c.r + FactorColor.r * Factor), Mathf::Clamp01(c.g + FactorColor.g * Factor),
                       Mathf::Clamp01(c.b + FactorColor.b * Factor), c.a};
        }
    }
}

void UIGrayscale::ModifyMesh(UIMesh& mesh, const UIRect&) const {
    const float f = Mathf::Clamp01(Factor);
    for (Vertex& v : mesh.Vertices) {
        const Color c = v.color;
        // Green weighs most in the brightness. Pure red gives 0.299, so at half strength it
        // becomes about (0.65, 0.15, 0.15).
        const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        v.color = {c.r + (l - c.r) * f, c.g + (l - c.g) * f, c.b + (l - c.b) * f, c.a};
    }
}

}  // namespace Quorvel::Engine
