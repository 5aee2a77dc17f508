#pragma once
// A rectangular window in the world: renderers whose Mask refers to it are
// drawn only inside it (clipped to its axis-aligned screen bounds). Used for
// scrolling panels and reveal effects; rotation of the mask is not honoured.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderContext.h"

namespace Quorvel::Engine {

class SpriteMask final : public Component {
public:
    /// World units before the object's scale, centred on the object.
    Vec2 Size{1.0f, 1.0f};
    Vec2 Offset{};

    /// The mask's bounds in pixels for this camera.
    RectF ScreenRect(const RenderContext& context) const;
};

}  // namespace Quorvel::Engine
