/*
 * Recolours a mesh's vertices in place and leaves their alpha alone. In Add mode channels are
 * clamped: red 0.8 plus 0.5 x 0.6 gives 1, not 1.1.
 */
#include "platform/ui/UIColorFactor.h"

namespace Quorvel::Engine {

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

}  // namespace Quorvel::Engine
