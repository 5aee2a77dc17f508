#pragma once
// The lobby's calls into the time-attack clock of the play view: the mode flag
// it toggles, and the toggle's look and record line. Each does nothing while
// the clock is gone; before one is built the mode is a flag of its own.

#include "play/TimeAttackClockState.h"
#include "types/EChapter.h"

namespace Quorvel {

class TimeAttackClock {
public:
    static bool IsTimeAttackMode();
    static void SetTimeAttackMode(bool on);
    /// The toggle's look for the current mode.
    static void UpdateMode();
    /// The toggle, shown for a cleared chapter other than the tutorial.
    static void SetupMode(EChapter chapter);
    /// The record line: the normal high score, or a chapter's best attack time.
    static void ShowNormalModeAndRecord();
    static void ShowTimeAttackModeAndRecord(EChapter chapter);

    /// Where the builder leaves the clock: a part of the GameState.
    static TimeAttackClockState& State();

private:
    static TimeAttackManager* Manager();
};

}  // namespace Quorvel
