/*
 * Swings the target's local rotation from the middle to MaxDegree, across to MinDegree and back; a
 * curve value of 0.5 gives -12 + 24 * 0.5 = 0 degrees, so it starts and ends level.
 */
#pragma once
// Rocks the target between MinDegree and MaxDegree along ShakeCurve.

#include "platform/tween/AnimationCurve.h"
#include "ui/UITween.h"

namespace Quorvel {

class ShakeAnimTweener final : public UITween {
public:
    Engine::Vec3 MinDegree{0.0f, 0.0f, -12.0f};
    Engine::Vec3 MaxDegree{0.0f, 0.0f, 12.0f};
    Engine::AnimationCurve ShakeCurve{{0.0f, 0.5f}, {0.25f, 1.0f}, {0.75f, 0.0f}, {1.0f, 0.5f}};

    void Setup() { ToOriginDirectly(); }

protected:
    void UpdateTween(float p) override {
        const float c = ShakeCurve.Evaluate(p);
        TargetTransform().SetLocalEulerAngles(MinDegree + (MaxDegree - MinDegree) * c);
    }
};

}  // namespace Quorvel
