#pragma once
// Fits the playfield's frame to a stage's ceiling height: the side walls keep
// their width and take the height; the ceiling and safety ceiling move up to it.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

class FlexibleResizer final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> SideWalls;
    Engine::Ref<Engine::GameObject> Ceiling;
    Engine::Ref<Engine::GameObject> SafetyCeiling;

    void ResizeHeight(float height) {
        for (const auto& wall : SideWalls) {
            if (!wall) continue;
            wall->Shape.Size.y = height;
            if (wall->DrawMode == Engine::SpriteDrawMode::Tiled) wall->TiledSize.y = height;
        }
        for (const auto& top : {Ceiling, SafetyCeiling}) {
            if (top) top->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
        }
    }
};

}  // namespace Quorvel
