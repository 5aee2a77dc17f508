#pragma once
// Keeps the ball's catch-zone and fall-zone states from the zone judges'
// events. Entering the catch zone raises BallEvent.OnEnterCatchZone; leaving it
// while inside the fall zone blocks input (the ball is on its way out).

#include "platform/core/Component.h"
#include "types/EZoneState.h"

namespace Quorvel {

class InputStateManager final : public Engine::Component {
public:
    static inline EZoneState CatchZoneState = EZoneState::None;
    static inline EZoneState FallZoneState = EZoneState::None;

    /// The ball is inside the catch zone (Enter or Stay).
    static bool IsInCatchZone() { return CatchZoneState == EZoneState::Enter || CatchZoneState == EZoneState::Stay; }
    static bool IsInFallZone() { return FallZoneState == EZoneState::Enter || FallZoneState == EZoneState::Stay; }
    /// Both states back to None (a fresh program or test).
    static void Reset() {
        CatchZoneState = EZoneState::None;
        FallZoneState = EZoneState::None;
    }

    void Awake() override;

private:
    void UpdateCatchZoneState(EZoneState state);
    void UpdateFallZoneState(EZoneState state);
};

}  // namespace Quorvel
