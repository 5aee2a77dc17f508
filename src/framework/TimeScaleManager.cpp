/*
 * Keeps one factor per reason for slowing time and applies their product to the engine. Every
 * setter stores its factor and then calls Recompute, so the order in which reasons start and end
 * does not matter.
 */
#include "framework/TimeScaleManager.h"

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Quorvel {

void TimeScaleManager::PauseGame() {
    pauseTimeScale = 0.0f;
    Recompute();
}

void TimeScaleManager::ResumeGame() {
    pauseTimeScale = 1.0f;
    Recompute();
}

void TimeScaleManager::SetFocus(bool focused) {
    // Kept apart from the pause factor so that regaining focus does not end a pause: 0 x 1 is
    // still 0.
    focusTimeScale = focused ? 1.0f : 0.0f;
    Recompute();
}

void TimeScaleManager::SetCatchSlow(float factor) {
    // Stored as given, without clamping; the caller keeps it within range.
    catchSlowTimeScale = factor;
    Recompute();
}

void TimeScaleManager::ResetCatchSlow() {
    SetCatchSlow(1.0f);
}

void TimeScaleManager::SetHyperSlow(float factor) {
    hyperSlowTimeScale = factor;
    Recompute();
}

void TimeScaleManager::ResetHyperSlow() {
    SetHyperSlow(1.0f);
}

void TimeScaleManager::SetLastKillSlow(float factor) {
    lastkillTimeScale = factor;
    Recompute();
}

void TimeScaleManager::ResetLastKillSlow() {
    SetLastKillSlow(1.0f);
}

void TimeScaleManager::SetTutoPopupSlow() {
    tutoPopupTimeScale = 0.0f;
    Recompute();
}

void TimeScaleManager::ResetTutoPopupSlow() {
    tutoPopupTimeScale = 1.0f;
    Recompute();
}

float TimeScaleManager::Product() {
    // Slow motions compound: a catch factor of 0.25 with a hyper factor of 0.05 gives 0.0125, and
    // a single 0 stops time.
    return pauseTimeScale * catchSlowTimeScale * hyperSlowTimeScale * focusTimeScale * lastkillTimeScale *
           tutoPopupTimeScale;
}

void TimeScaleManager::ResetAll() {
    // Set directly rather than through the setters, so that no partly reset product is applied.
    pauseTimeScale = focusTimeScale = catchSlowTimeScale = hyperSlowTimeScale = lastkillTimeScale = tutoPopupTimeScale =
        1.0f;
    Recompute();
}

void TimeScaleManager::Recompute() {
    // Factors may change before any Runtime exists (static set-up); the
    // product is applied to the next one through the next change.
    if (Engine::Runtime::CurrentOrNull() == nullptr) return;
    Engine::Time::SetTimeScale(Product());
}

}  // namespace Quorvel
