/*
 * Combines independent slow-motion and stop factors into one engine time scale. A setter stores
 * its factor in the shared state and then calls Recompute, which multiplies all six and hands the
 * result to the engine. Because it is a product, a single 0 stops time whatever the others hold,
 * and lifting it brings their slowdown back.
 */
#include "framework/TimeScaleManager.h"

#include "framework/TimeScaleManagerState.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "state/GameState.h"

namespace Quorvel {

// Pausing is not counted: one ResumeGame undoes several PauseGame calls.
void TimeScaleManager::PauseGame() {
    State().pauseTimeScale = 0.0f;
    Recompute();
}

void TimeScaleManager::ResumeGame() {
    State().pauseTimeScale = 1.0f;
    Recompute();
}

void TimeScaleManager::SetFocus(bool focused) {
    State().focusTimeScale = focused ? 1.0f : 0.0f;
    Recompute();
}

// The factor is stored as given, without a range check, and replaces the previous catch factor
// rather than stacking on it.
void TimeScaleManager::SetCatchSlow(float factor) {
    State().catchSlowTimeScale = factor;
    Recompute();
}

void TimeScaleManager::ResetCatchSlow() {
    SetCatchSlow(1.0f);
}

void TimeScaleManager::SetHyperSlow(float factor) {
    State().hyperSlowTimeScale = factor;
    Recompute();
}

void TimeScaleManager::ResetHyperSlow() {
    SetHyperSlow(1.0f);
}

void TimeScaleManager::SetLastKillSlow(float factor) {
    State().lastkillTimeScale = factor;
    Recompute();
}

void TimeScaleManager::ResetLastKillSlow() {
    SetLastKillSlow(1.0f);
}

void TimeScaleManager::SetTutoPopupSlow() {
    State().tutoPopupTimeScale = 0.0f;
    Recompute();
}

void TimeScaleManager::ResetTutoPopupSlow() {
    State().tutoPopupTimeScale = 1.0f;
    Recompute();
}

// With a catch factor of 0.5 and a hyper factor of 0.5 and the rest at 1, the product is 0.25.
// Pausing makes it 0, and resuming gives 0.25 again.
float TimeScaleManager::Product() {
    return State().pauseTimeScale * State().catchSlowTimeScale * State().hyperSlowTimeScale * State().focusTimeScale *
           State().lastkillTimeScale * State().tutoPopupTimeScale;
}

void TimeScaleManager::Recompute() {
    // Factors may change before any Runtime exists (static set-up); the
    // product is applied to the next one through the next change.
    if (Engine::Runtime::CurrentOrNull() == nullptr) return;
    Engine::Time::SetTimeScale(Product());
}

TimeScaleManagerState& TimeScaleManager::State() {
    return CurrentPart<TimeScaleManagerState>();
}

}  // namespace Quorvel
