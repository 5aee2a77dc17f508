/*
 * Drives the alpha of a CanvasGroup from a coroutine. Awake finds or adds the group and hides it,
 * and Blink starts the routine that steps the alpha through its pattern.
 */
#include "hyper/NoHyperWarningElement.h"

#include "platform/core/GameObject.h"

namespace Quorvel {

void NoHyperWarningElement::Awake() {
    Engine::CanvasGroup* g = GetComponent<Engine::CanvasGroup>();
    if (!g) g = &Owner().AddComponent<Engine::CanvasGroup>();
    group = Engine::Ref<Engine::CanvasGroup>(g);
    SetAlpha(0.0f);
}

float NoHyperWarningElement::Alpha() const {
    return group.Get() ? group->Alpha : 0.0f;
}

void NoHyperWarningElement::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* g = group.Get()) g->Alpha = alpha;
}

void NoHyperWarningElement::Blink() {
    // A routine left running would go on writing the same alpha as the new one, mixing two
    // patterns.
    if (blinking.IsRunning()) StopRoutine(blinking);
    blinking = StartRoutine(Run());
}

Engine::Routine NoHyperWarningElement::Run() {
    static constexpr float steps[] = {1.0f, 0.0f, 1.0f, 0.0f, 1.0f};
    for (float alpha : steps) {
        SetAlpha(alpha);
        co_await Engine::Wait::RealSeconds(StepSeconds);
    }
    SetAlpha(0.0f);
}

}  // namespace Quorvel
