#pragma once
// What the result screens and the time-attack pieces read of the run: the
// run's answers come from the run controller's state, and the run mode is kept
// here while no run controller exists. The popups they open go through the
// IResultPopups seam (ResultPopups()).

#include "play/ResultHooksState.h"
#include "types/EChapter.h"

namespace Quorvel {

struct ResultHooks {
    /// The run's summed gold-gain ability rate (0.1 pays 10 % more gold).
    static float AdditionalGoldEarningRate();
    /// At least one stage was cleared in this run.
    static bool ClearLeastOneStage();
    /// The chapter the run started in.
    static EChapter StartChapter();
    /// The run mode; kept here while no run controller exists.
    static bool IsTimeAttackMode();
    static void SetTimeAttackMode(bool on);

    /// What this struct keeps for the life of the Runtime: a part of the GameState.
    static ResultHooksState& State();
};

}  // namespace Quorvel
