#pragma once
// A straight bar kicking on both long sides (zone 0 = left, 1 = right): the
// ball is mirrored off the side it hit. Its length is data (SetData).

#include <array>

#include "gimmicks/GimmickParent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

namespace Quorvel {

class LinearGimmick : public GimmickParent {
public:
    float BodyLength = 7.2f;
    /// One per side, punched sideways on a kick.
    std::array<Engine::Ref<Engine::GameObject>, 2> Anchor;
    Engine::Ref<Engine::SpriteRenderer> BodyRenderer;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> BarRenderer;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> GlowRenderer;
    Engine::Ref<Engine::CapsuleCollider> BodyCollider;
    std::vector<Engine::Ref<Engine::BoxCollider>> TriggerCollider;
    /// Two points on each face.
    std::array<Engine::Ref<Engine::GameObject>, 2> LeftPoints;
    std::array<Engine::Ref<Engine::GameObject>, 2> RightPoints;

    void OnBounce(Engine::Transform& other, int index) override;
    void SetData(const std::string& data) override;
    std::string GetData() const override;

    /// Resizes sprites and colliders to BodyLength.
    void UpdateLength();
    /// The outward normal of side `index`; zero for an index other than 0 or 1.
    Engine::Vec2 FaceNormal(int index) const;

private:
    using GimmickParent::FaceNormal;
};

}  // namespace Quorvel
