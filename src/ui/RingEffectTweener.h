#pragma once
// A ring that spreads out and fades: scale by ScaleCurve, group alpha by AlphaCurve.

#include "platform/tween/AnimationCurve.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UITween.h"

namespace Quorvel {

class RingEffectTweener final : public UITween {
public:
    Engine::Ref<Engine::CanvasGroup> Group;
    Engine::AnimationCurve ScaleCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    Engine::AnimationCurve AlphaCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    void Setup() { ToOriginDirectly(); }

protected:
    void UpdateTween(float p) override {
        const float s = Engine::Mathf::LerpUnclamped(0.0f, 1.0f, ScaleCurve.Evaluate(p));
        TargetTransform().SetLocalScale({s, s, 1.0f});
        if (Group) Group->Alpha = AlphaCurve.Evaluate(p);
    }
};

}  // namespace Quorvel
