#pragma once
// Sizes the playfield's side walls to the stage's ceiling height: the walls
// run from the playfield's bottom up to the ceiling, which sits at
// y = CeilingHeight (world units above the view's centre). Zones that reach
// up to the ceiling follow.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class WallResizer : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> LeftWall;
    Engine::Ref<Engine::GameObject> RightWall;
    Engine::Ref<Engine::GameObject> Ceiling;
    /// Trigger zones whose box spans from their own bottom edge up to the ceiling.
    std::vector<Engine::Ref<Engine::GameObject>> UpToCeiling;
    float Bottom = -17.0f;
    float Thickness = 0.5f;

    void Resize(float ceilingHeight);
    float CeilingHeight() const { return ceilingHeight; }

private:
    float ceilingHeight = 14.8f;
};

}  // namespace Quorvel
