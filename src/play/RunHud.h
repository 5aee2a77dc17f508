#pragma once
// The run controller's calls into the read-outs built for the run (the
// time-attack result, the heart counter, the boss health bar). Each does
// nothing while its read-out is not built or is gone; the views may still be
// hidden when they are called.

#include "play/RunHudState.h"
#include "types/EChapter.h"

namespace Quorvel {

class RunHud {
public:
    static void SetTimeAttackTarget(EChapter chapter);
    /// The result back to its start and the run's time-attack clock with it.
    static void ResetTimeAttack();
    static void SucceedTimeAttack();
    /// Arms the heart counter with the kills still needed.
    static void SetupHeartCounter(int killsNeeded);
    /// The boss health ratio (0..1).
    static void SetBossHP(float ratio);

    /// Where the builders leave their read-outs: a part of the GameState.
    static RunHudState& State();
};

}  // namespace Quorvel
