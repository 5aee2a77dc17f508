#pragma once
// Slides the skin-floor camera (this component's object) from one display ball
// to another: ball i stands at ZeroPosition + FloorSpacing * i along x.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

class BallSkinCameraController : public Engine::Component {
public:
    static constexpr float FloorSpacing = 14.4f;

    /// From 0 to 1 with flat ends unless authored.
    Engine::AnimationCurve Curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float ShiftDuration = 0.35f;
    Engine::Vec3 ZeroPosition{0.0f, 0.0f, 0.0f};

    int SelectedBall() const { return destIndex; }
    bool IsMoving() const { return moving; }
    Engine::Vec3 PositionOf(int index) const;

    /// Directly: jump there. Animated: slide from the last target. Either raises UIEvent.OnBallIndexChange.
    void MoveTo(int index, bool directly);

    void Update() override;
    void OnDisable() override;

private:
    float frac = 0.0f;
    bool moving = false;
    int fromIndex = -1;
    int destIndex = -1;
    Engine::Vec3 from{};
    Engine::Vec3 to{};
};

}  // namespace Quorvel
