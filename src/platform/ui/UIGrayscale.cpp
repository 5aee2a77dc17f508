/*
 * Weighs red, green and blue into one luminance and moves each channel toward it by the clamped
 * Factor, leaving alpha alone.
 */
#include "platform/ui/UIGrayscale.h"

namespace Quorvel::Engine {

void UIGrayscale::ModifyMesh(UIMesh& mesh, const UIRect&) const {
    const float f = Mathf::Clamp01(Factor);
    for (Vertex& v : mesh.Vertices) {
        const Color c = v.color;
        const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        v.color = {c.r + (l - c.r) * f, c.g + (l - c.g) * f, c.b + (l - c.b) * f, c.a};
    }
}

}  // namespace Quorvel::Engine
