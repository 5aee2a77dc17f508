/*
 * Fades a mesh through its vertices: triangles are clipped to the rectangle, cut where each fade
 * ends, then given less alpha toward the edges.
 */
#include "platform/ui/UISoftMask.h"

namespace Quorvel::Engine {

void UISoftMask::Apply(UIMesh& mesh, const UIRect& r) const {
    mesh.ClipToRect(r);
    // Cut at the inner fade lines so the linear ramps are exact between vertices.
    if (FadeLeft > 0) mesh.SplitAlong({1, 0}, r.x + FadeLeft);
    if (FadeRight > 0) mesh.SplitAlong({1, 0}, r.x + r.width - FadeRight);
    if (FadeBottom > 0) mesh.SplitAlong({0, 1}, r.y + FadeBottom);
    if (FadeTop > 0) mesh.SplitAlong({0, 1}, r.y + r.height - FadeTop);
    auto ramp = [](float distance, float fade) { return fade > 0 ? Mathf::Clamp01(distance / fade) : 1.0f; };
    for (Vertex& v : mesh.Vertices) {
        const Vec2 p = v.position;
        // The four ramps multiply, so a vertex 16 units inside two 32-unit fades keeps 0.5 * 0.5 =
        // 0.25 of its alpha.
        const float f = ramp(p.x - r.x, FadeLeft) * ramp(r.x + r.width - p.x, FadeRight) * ramp(p.y - r.y, FadeBottom) *
                        ramp(r.y + r.height - p.y, FadeTop);
        v.color.a *= f;
    }
}

}  // namespace Quorvel::Engine
