/*
 * Projects the four corners of a local rectangle to the screen and returns the axis-aligned box
 * around them, so a rotated mask gives a box larger than its own outline.
 */
#include "platform/render/SpriteMask.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Quorvel::Engine {

RectF SpriteMask::ScreenRect(const RenderContext& context) const {
    const Mat4 m = GetTransform().RenderLocalToWorld();
    const Vec2 h = Size * 0.5f;
    // Inverted bounds, so the first corner replaces all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        Vec2 s = context.ToScreen(m, Offset + c);
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Quorvel::Engine
