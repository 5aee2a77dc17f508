/*
 * Stores zone states as events deliver them and turns catch-zone changes into game events, using
 * the latest fall-zone state to decide whether an exit blocks input.
 */
#include "controls/InputStateManager.h"

#include "controls/InputStateManagerState.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ZoneEvent.h"
#include "state/GameState.h"

namespace Quorvel {

void InputStateManager::Awake() {
    Events().Zone.UpdateCatchZoneState.AddListener(this, &InputStateManager::UpdateCatchZoneState);
    Events().Zone.UpdateFallZoneState.AddListener(this, &InputStateManager::UpdateFallZoneState);
}

void InputStateManager::UpdateFallZoneState(EZoneState state) {
    State().FallZoneState = state;
}

void InputStateManager::UpdateCatchZoneState(EZoneState state) {
    // Repeated reports of one state raise nothing.
    if (state == State().CatchZoneState) return;
    // Stored before any event is raised, so listeners asking IsInCatchZone get the new answer. A
    // change to Stay is stored silently.
    State().CatchZoneState = state;
    if (state == EZoneState::Enter) {
        Events().Ball.OnEnterCatchZone.Invoke();
    } else if (state == EZoneState::Exit && IsInFallZone()) {
        Events().QV.SetControlMode.Invoke(EControlMode::Block);
    }
}

InputStateManagerState& InputStateManager::State() {
    return CurrentPart<InputStateManagerState>();
}

}  // namespace Quorvel
