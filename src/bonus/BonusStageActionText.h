#pragma once
// The sign that invites the player to tap: it pulses between MinScale and
// MaxScale along its curves until TapToStart is set, then flies to
// HidePosition and switches itself off. Enabling it starts it afresh.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Renderer.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

class BonusStageActionText final : public Engine::Component {
public:
    /// The sign's drawing; the object moved and scaled is its object.
    Engine::Ref<Engine::Renderer> ActionText;
    float FloatDuration = 2.0f;
    Engine::Vec3 StartLocalPosition{0.0f, 8.0f, 0.0f};
    Engine::Vec3 MinScale{1.0f, 1.0f, 1.0f};
    Engine::Vec3 MaxScale{1.05f, 1.2f, 1.0f};
    Engine::AnimationCurve XScaleCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    Engine::AnimationCurve YScaleCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    float HideDuration = 1.0f;
    Engine::Vec3 HidePosition{0.0f, 28.0f, 0.0f};
    Engine::AnimationCurve HideCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool TapToStart = false;

    void OnEnable() override;

private:
    Engine::Routine Act();
    Engine::Transform& Sign() const;
    Engine::RoutineHandle textAction;
};

}  // namespace Quorvel
