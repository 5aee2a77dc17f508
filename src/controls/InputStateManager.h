#pragma once
// Keeps the ball's catch-zone and fall-zone states from the zone judges'
// events. Entering the catch zone raises BallEvent.OnEnterCatchZone; leaving it
// while inside the fall zone blocks input (the ball is on its way out).

#include "controls/InputStateManagerState.h"
#include "platform/core/Component.h"
#include "types/EZoneState.h"

namespace Quorvel {

class InputStateManager final : public Engine::Component {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static InputStateManagerState& State();

    /// The ball is inside the catch zone (Enter or Stay).
    static bool IsInCatchZone() {
        return State().CatchZoneState == EZoneState::Enter || State().CatchZoneState == EZoneState::Stay;
    }
    static bool IsInFallZone() {
        return State().FallZoneState == EZoneState::Enter || State().FallZoneState == EZoneState::Stay;
    }

    void Awake() override;

private:
    void UpdateCatchZoneState(EZoneState state);
    void UpdateFallZoneState(EZoneState state);
};

}  // namespace Quorvel
