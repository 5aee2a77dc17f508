#pragma once
// Mesh effects of UI graphics: two-colour gradients, colour factors and a
// grayscale factor. Each changes vertex colours of the graphic on its object
// (and, with IncludeChildren, of every graphic below).

#include "platform/ui/Graphic.h"

namespace Quorvel::Engine {

/// Multiplies vertex colours by a gradient across the graphic's rectangle.
class UIGradient final : public UIMeshEffect {
public:
    enum class Direction { Vertical, Horizontal };
    Direction Dir = Direction::Vertical;
    Color Color1 = Color::White();  // top (vertical) or left (horizontal)
    Color Color2 = Color::White();  // bottom or right

    void ModifyMesh(UIMesh& mesh, const UIRect& rect) const override;
};

/// Blends vertex colours toward colour x FactorColor (Multiply) or adds FactorColor (Add), by Factor.
class UIColorFactor final : public UIMeshEffect {
public:
    enum class Mode { Multiply, Add };
    Mode FactorMode = Mode::Add;
    Color FactorColor = Color::White();
    float Factor = 0.0f;

    void ModifyMesh(UIMesh& mesh, const UIRect& rect) const override;
};

/// Blends vertex colours toward their luminance by Factor (0 none .. 1 fully gray).
class UIGrayscale final : public UIMeshEffect {
public:
    float Factor = 0.0f;

    void ModifyMesh(UIMesh& mesh, const UIRect& rect) const override;
};

}  // namespace Quorvel::Engine
