#pragma once
// An arrow nudging back and forth: each frame its phase advances by frame
// time / LoopDuration (wrapping at 1) and the target sits at
// lerp(StartPosition, EndPosition, Curve(phase)).

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

class LoopMovingArrow final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Target;  // this object's rectangle when unset
    float LoopDuration = 2.0f;
    Engine::AnimationCurve Curve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    Engine::Vec2 StartPosition{0.0f, 0.0f};
    Engine::Vec2 EndPosition{20.0f, 0.0f};

    void Awake() override {
        if (!Target) Target = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    }
    void Update() override {
        if (LoopDuration <= 0.0f) return;
        phase += Engine::Time::DeltaTime() / LoopDuration;
        phase -= std::floor(phase);
        if (Target) Target->AnchoredPosition = StartPosition + (EndPosition - StartPosition) * Curve.Evaluate(phase);
    }
    float Phase() const { return phase; }

private:
    float phase = 0.0f;
};

}  // namespace Quorvel
