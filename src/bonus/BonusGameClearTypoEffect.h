#pragma once
// The clear banner: shown, it grows, rises and fades in along its curves over
// Duration seconds, then hides.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Renderer.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

class BonusGameClearTypoEffect final : public Engine::Component {
public:
    float Duration = 3.0f;
    Engine::AnimationCurve FloatCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve ScaleCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.15f, 1.1f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.0f}};
    Engine::AnimationCurve AlphaCurve{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.1f, 1.0f, 0.0f, 0.0f}, {0.8f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    Engine::Vec3 StartPosition{0.0f, 0.0f, 0.0f};
    Engine::Vec3 EndPosition{0.0f, 2.0f, 0.0f};
    /// The banner's drawing; this object's own when unset.
    Engine::Ref<Engine::Renderer> renderer;

    void Show();

private:
    Engine::Routine Play();
    Engine::RoutineHandle playing;
};

}  // namespace Quorvel
