#pragma once
// Blends a graphic's vertex colours toward their luminance by Factor
// (0 unchanged .. 1 fully gray).

#include "platform/ui/Graphic.h"

namespace Quorvel::Engine {

class UIGrayscale final : public UIMeshEffect {
public:
    float Factor = 0.0f;

    void ModifyMesh(UIMesh& mesh, const UIRect& rect) const override;
};

}  // namespace Quorvel::Engine
