#pragma once
// A rectangular wall of any size with slightly rounded corners; its size is
// stage data.

#include "gimmicks/GimmickParent.h"
#include "platform/physics/PolygonCollider.h"

namespace Quorvel {

class WallRectangleGimmick : public GimmickParent {
public:
    /// Its object carries every layer of the wall's look.
    Engine::Ref<Engine::SpriteRenderer> Renderer;
    Engine::Ref<Engine::PolygonCollider> Collider;
    Engine::Vec2 WallSize{1.0f, 1.0f};

    void SetData(const std::string& data) override;
    std::string GetData() const override;

    /// Sizes the sprite to WallSize and gives the collider the rounded outline.
    void SetRect();
    /// The 16-point outline of a w x h wall centred on the origin, corners cut
    /// in three steps, clockwise from the top edge's right end.
    static std::vector<Engine::Vec2> Outline(Engine::Vec2 size);
};

}  // namespace Quorvel
