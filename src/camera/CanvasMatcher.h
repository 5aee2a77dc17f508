#pragma once
// Chooses how a UI canvas scales when first run: it matches width on screens
// taller than BaseRatio (so nothing is cut at the sides), height otherwise.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"

namespace Quorvel {

class CanvasMatcher final : public Engine::Component {
public:
    /// The scaled canvas; this object's canvas when unset.
    Engine::Ref<Engine::Canvas> Scaler;
    /// Width and height of the design ratio.
    Engine::Vec2 BaseRatio{1440.0f, 2960.0f};

    /// Applies the rule to the running screen (first run, after the fields are authored).
    void Start() override;
    void Apply(Engine::Vec2 screenSize);
};

}  // namespace Quorvel
