#pragma once
// Clips everything below this object (and its own graphic) to its rectangle
// and fades it out toward the edges: opacity rises linearly from 0 at an edge
// to full at the fade distance inside it (canvas units, per edge).

#include "platform/core/Component.h"
#include "platform/ui/UIMesh.h"

namespace Quorvel::Engine {

class UISoftMask final : public Component {
public:
    float FadeLeft = 0.0f;
    float FadeRight = 0.0f;
    float FadeTop = 32.0f;
    float FadeBottom = 32.0f;

    /// Applies the mask of `rect` (canvas units, axis-aligned) to a mesh in canvas units.
    void Apply(UIMesh& mesh, const UIRect& rect) const;
};

}  // namespace Quorvel::Engine
