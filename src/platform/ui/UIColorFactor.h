#pragma once
// Brightens or tints a graphic: blends its vertex colours toward colour x
// FactorColor (Multiply), or adds FactorColor (Add), by Factor in 0..1.

#include "platform/ui/Graphic.h"

namespace Quorvel::Engine {

class UIColorFactor final : public UIMeshEffect {
public:
    enum class Mode { Multiply, Add };
    Mode FactorMode = Mode::Add;
    Color FactorColor = Color::White();
    float Factor = 0.0f;

    void ModifyMesh(UIMesh& mesh, const UIRect& rect) const override;
};

}  // namespace Quorvel::Engine
