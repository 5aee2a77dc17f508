/*
 * Fades both arrow groups together from a single fraction, which Update moves back and forth
 * between 0 and 1.
 */
#include "bonus/BonusTutorialDisplay.h"

#include "platform/core/Time.h"

namespace Quorvel {

void BonusTutorialDisplay::Apply(std::vector<Engine::Ref<Engine::Renderer>>& sprites, float alpha) {
    for (auto& ref : sprites) {
        if (Engine::Renderer* sprite = ref.Get()) sprite->Tint = sprite->Tint.WithAlpha(alpha);
    }
}

void BonusTutorialDisplay::Update() {
    frac += Engine::Time::DeltaTime() * dir / BlinkDuration;
    const float alpha = Engine::Mathf::Lerp(MinAlpha, MaxAlpha, frac);
    Apply(Lefts, alpha);
    Apply(Rights, alpha);
    // Clamping at each end drops the overshoot before turning round. One sweep takes
    // BlinkDuration, so a full blink takes two.
    if (frac >= 1.0f) {
        frac = 1.0f;
        dir = -1.0f;
    } else if (frac <= 0.0f) {
        frac = 0.0f;
        dir = 1.0f;
    }
}

}  // namespace Quorvel
