#pragma once
// Shakes a transform (the rig's shake stage) by a random offset scaled by a
// curve over a real-time duration, then puts it back at rest. A new shake
// replaces the running one. Under reduced motion the transform stays at rest
// while the shake runs its course.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

class CameraShaker final : public Engine::Component {
public:
    /// The shaken object; this component's own object when unset.
    Engine::Ref<Engine::GameObject> TargetTransform;

    void Shake(bool shakeHorizotal, bool shakeVertical, float strength, float duration,
               const Engine::AnimationCurve& curve, std::function<void()> onEnd = nullptr);
    /// Stops a running shake where it is (no reset of the position).
    void ForceStop();
    bool IsShaking() const { return shaking.IsRunning(); }

private:
    Engine::Routine Run(bool horizontal, bool vertical, float strength, float duration, Engine::AnimationCurve curve,
                        std::function<void()> onEnd);
    Engine::Transform& Shaken() const;

    Engine::RoutineHandle shaking;
};

}  // namespace Quorvel
