#pragma once
// The time-attack clock as the lobby's mode toggle and record line reach it:
// the clock its builder leaves here, and the lobby's own mode while none is
// built. A part of the GameState, read through TimeAttackClock.

#include <optional>

#include "platform/core/Ref.h"
#include "state/GamePart.h"

namespace Quorvel {

class TimeAttackManager;

struct TimeAttackClockState : GamePart {
    /// Set once the clock is built; the run's time-attack flag is then the lobby's mode.
    std::optional<Engine::Ref<TimeAttackManager>> Clock;
    /// The lobby's mode while no clock is built, so it still carries into the run.
    bool LobbyTimeAttack = false;
};

}  // namespace Quorvel
