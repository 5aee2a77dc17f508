#pragma once
// A fan blowing from A towards B. While a ball stays in the wind zone it is
// pushed every physics step with a force that grows from nothing at the fan
// to FanPower at MaxDistance, so the ball is carried away rather than stuck.

#include "gimmicks/GimmickParent.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

class FanGimmick : public GimmickParent {
public:
    Engine::Ref<Engine::GameObject> PointA;
    Engine::Ref<Engine::GameObject> PointB;
    Engine::Ref<Engine::GameObject> Fan;
    Engine::Ref<Engine::ParticleEffect> WindParticle;
    /// The dashed outline of the wind zone; takes the glow colour at its own opacity.
    Engine::Ref<Engine::LineRenderer> WindFrame;
    /// Authored per template; stage data may replace it.
    float FanPower = 0.0f;
    float MaxDistance = 5.0f;

    void SetSkin(const GimmickSkin& skin) override;
    void OnBounce(Engine::Transform& other, int index) override;
    void SetData(const std::string& data) override;
    std::string GetData() const override;

    /// The push a ball at `worldPosition` gets this step (before the bounce factor).
    Engine::Vec2 ForceAt(Engine::Vec2 worldPosition) const;
};

}  // namespace Quorvel
