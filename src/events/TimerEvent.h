#pragma once
// Stage timer commands and its time-out.

#include "events/EventTypes.h"

namespace Quorvel {

class TimerEvent {
public:
    TimerEvent() = delete;

    /// The stage's time limit.
    static inline TimeSpanEvent SetTimer;
    static inline VoidEvent RunTimer;
    static inline VoidEvent PauseTimer;
    static inline VoidEvent ResumeTimer;
    static inline VoidEvent OnTimerEnd;
};

}  // namespace Quorvel
