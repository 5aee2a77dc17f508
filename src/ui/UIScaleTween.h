#pragma once
// Scales the target from OriginScale to DestinationScale along Curve (the
// curve may overshoot: the interpolation is unclamped).

#include "platform/tween/AnimationCurve.h"
#include "ui/UITween.h"

namespace Quorvel {

class UIScaleTween final : public UITween {
public:
    Engine::Vec3 OriginScale{0.0f, 0.0f, 0.0f};
    Engine::Vec3 DestinationScale{1.0f, 1.0f, 1.0f};
    Engine::AnimationCurve Curve{{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 1.0f}};

protected:
    void UpdateTween(float p) override {
        const float c = Curve.Evaluate(p);
        TargetTransform().SetLocalScale(OriginScale + (DestinationScale - OriginScale) * c);
    }
};

}  // namespace Quorvel
