#pragma once
// Floats a panel away while it fades and tips back about x; at the
// destination the panel switches itself off.

#include "platform/tween/AnimationCurve.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UITween.h"

namespace Quorvel {

class FloatHideUI final : public UITween {
public:
    Engine::Ref<Engine::CanvasGroup> Group;
    Engine::AnimationCurve AlphaCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Engine::AnimationCurve FloatCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Vec2 StartPosition{0.0f, 0.0f};
    Engine::Vec2 EndPosition{0.0f, 200.0f};

protected:
    void UpdateTween(float p) override {
        if (Group) Group->Alpha = AlphaCurve.Evaluate(p);
        if (Target) {
            const float f = FloatCurve.Evaluate(p);
            Target->AnchoredPosition = StartPosition + (EndPosition - StartPosition) * f;
        }
        Engine::Transform& t = TargetTransform();
        Engine::Vec3 euler = t.LocalEulerAngles();
        euler.x = Engine::Mathf::SmoothStep(-90.0f, 0.0f, 2.0f * p);
        t.SetLocalEulerAngles(euler);
    }
    void OnDestination() override { Owner().SetActive(false); }
};

}  // namespace Quorvel
