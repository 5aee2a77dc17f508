#pragma once
// The ladder's marker at the next order: it hops by JumpHeight along
// JumpCurve once every JumpDuration and spins about its vertical axis at
// SpinSpeed degrees a second. The UI is flat, so the spin is drawn as the
// width a card turning about that axis shows: its x scale is cos(angle).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel::Engine {
class RectTransform;
}

namespace Quorvel {

class RankPassArrow final : public Engine::Component {
public:
    /// The marker moved and spun; this object's rectangle when unset.
    Engine::Ref<Engine::RectTransform> Target;
    float JumpHeight = 50.0f;
    float JumpDuration = 1.0f;
    float SpinSpeed = 200.0f;
    /// The hop's height over one jump, as a share of JumpHeight.
    Engine::AnimationCurve JumpCurve{{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float Phase() const { return phase; }
    float Angle() const { return angle; }

private:
    Engine::Vec2 rest{};
    bool restKnown = false;
    float phase = 0.0f;
    float angle = 0.0f;
};

}  // namespace Quorvel
