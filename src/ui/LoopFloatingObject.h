#pragma once
// Floats an object about a centre: each frame the phase advances by frame
// time / CycleDuration (wrapping at 1) and the local position is
// lerp(CenterLocalPosition, MaxLocalPosition, FloatingCurve(phase)), unclamped.

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

class LoopFloatingObject final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> Target;  // this object when unset
    float CycleDuration = 2.0f;
    Engine::AnimationCurve FloatingCurve{{0.0f, 0.0f}, {0.25f, 1.0f}, {0.75f, -1.0f}, {1.0f, 0.0f}};
    Engine::Vec3 CenterLocalPosition{0.0f, 0.0f, 0.0f};
    Engine::Vec3 MaxLocalPosition{0.0f, 0.2f, 0.0f};
    bool RestartFromCenterOnEnable = true;

    void OnEnable() override {
        if (RestartFromCenterOnEnable) {
            phase = 0.0f;
            Apply();
        }
    }
    void Update() override {
        if (CycleDuration <= 0.0f) return;
        phase += Engine::Time::DeltaTime() / CycleDuration;
        phase -= std::floor(phase);
        Apply();
    }

private:
    void Apply() {
        Engine::Transform& t = Target ? Target->GetTransform() : GetTransform();
        t.SetLocalPosition(CenterLocalPosition +
                           (MaxLocalPosition - CenterLocalPosition) * FloatingCurve.Evaluate(phase));
    }
    float phase = 0.0f;
};

}  // namespace Quorvel
