/*
 * Animates the start sign in one routine with two phases, a pulse and a flight, with TapToStart as
 * the switch between them.
 */
#include "bonus/BonusStageActionText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

Engine::Transform& BonusStageActionText::Sign() const {
    // Without a drawing the component's own object is animated instead.
    const Engine::Renderer* text = ActionText.Get();
    return text ? text->GetTransform() : GetTransform();
}

void BonusStageActionText::OnEnable() {
    Engine::Transform& sign = Sign();
    sign.SetLocalPosition(StartLocalPosition);
    sign.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Engine::Renderer* text = ActionText.Get()) text->Tint = Engine::Color::White();
    // Cleared before the routine starts, or Act would skip the pulse and fly off at once.
    TapToStart = false;
    textAction = StartRoutine(Act());
}

Engine::Routine BonusStageActionText::Act() {
    float f = 0.0f;
    while (!TapToStart) {
        f += Engine::Time::DeltaTime() / FloatDuration;
        // Keeps the overshoot, so 1.01 goes on from 0.01 and the pulse holds its rhythm.
        if (f >= 1.0f) f -= 1.0f;
        Sign().SetLocalScale({Engine::Mathf::Lerp(MinScale.x, MaxScale.x, XScaleCurve.Evaluate(f)),
                              Engine::Mathf::Lerp(MinScale.y, MaxScale.y, YScaleCurve.Evaluate(f)), 1.0f});
        co_await Engine::Wait::NextFrame();
    }
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::DeltaTime() / HideDuration) {
        Sign().SetLocalPosition(Engine::Mathf::Lerp(StartLocalPosition, HidePosition, HideCurve.Evaluate(t)));
        co_await Engine::Wait::NextFrame();
    }
    // The loop ends before the curve is evaluated at 1, so the end position is set outright.
    Sign().SetLocalPosition(HidePosition);
    Owner().SetActive(false);
}

}  // namespace Quorvel
