#include "controls/InputStateManager.h"

#include "events/BallEvent.h"
#include "events/QVEvent.h"
#include "events/ZoneEvent.h"

namespace Quorvel {

void InputStateManager::Awake() {
    ZoneEvent::UpdateCatchZoneState.AddListener(this, &InputStateManager::UpdateCatchZoneState);
    ZoneEvent::UpdateFallZoneState.AddListener(this, &InputStateManager::UpdateFallZoneState);
}

void InputStateManager::UpdateFallZoneState(EZoneState state) {
    FallZoneState = state;
}

void InputStateManager::UpdateCatchZoneState(EZoneState state) {
    if (state == CatchZoneState) return;
    CatchZoneState = state;
    if (state == EZoneState::Enter) {
        BallEvent::OnEnterCatchZone.Invoke();
    } else if (state == EZoneState::Exit && IsInFallZone()) {
        QVEvent::SetControlMode.Invoke(EControlMode::Block);
    }
}

}  // namespace Quorvel
