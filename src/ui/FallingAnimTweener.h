#pragma once
// Drops the target from Top to Bottom along FallCurve (which may bounce).

#include "platform/tween/AnimationCurve.h"
#include "ui/UITween.h"

namespace Quorvel {

class FallingAnimTweener final : public UITween {
public:
    Engine::Vec2 Top{0.0f, 600.0f};
    Engine::Vec2 Bottom{0.0f, 0.0f};
    Engine::AnimationCurve FallCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}};

    /// Finds the rectangle and shows the start of the fall.
    void Setup() {
        if (!Target) Target = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
        ToOriginDirectly();
    }

protected:
    void UpdateTween(float p) override {
        if (Target) Target->AnchoredPosition = Top + (Bottom - Top) * FallCurve.Evaluate(p);
    }
};

}  // namespace Quorvel
