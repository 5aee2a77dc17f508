#pragma once
// Stage timer commands and its time-out.

#include "events/EventTypes.h"

namespace Quorvel {

struct TimerEvent {
    /// The stage's time limit.
    TimeSpanEvent SetTimer;
    VoidEvent RunTimer;
    VoidEvent PauseTimer;
    VoidEvent ResumeTimer;
    VoidEvent OnTimerEnd;
};

}  // namespace Quorvel
