/*
 * Tints each vertex by a colour interpolated from its place in the rectangle; an axis of zero size
 * gives Color1 throughout instead of dividing by zero.
 */
#include "platform/ui/UIGradient.h"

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

}  // namespace Quorvel::Engine
