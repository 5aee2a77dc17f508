#pragma once
// Multiplies a graphic's vertex colours by a two-colour gradient across its
// rectangle, vertical (Color1 at the top) or horizontal (Color1 at the left).

#include "platform/ui/Graphic.h"

namespace Quorvel::Engine {

class UIGradient final : public UIMeshEffect {
public:
    enum class Direction { Vertical, Horizontal };
    Direction Dir = Direction::Vertical;
    Color Color1 = Color::White();  // top (vertical) or left (horizontal)
    Color Color2 = Color::White();  // bottom or right

    void ModifyMesh(UIMesh& mesh, const UIRect& rect) const override;
};

}  // namespace Quorvel::Engine
