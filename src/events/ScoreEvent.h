#pragma once
// Scoring and earnings events.

#include "events/EventTypes.h"

namespace Quorvel {

struct ScoreEvent {
    VoidEvent AddScoreOnPartHit;
    VoidEvent AddScoreOnCoreHit;
    /// Raised twice per weakpoint hit (by the weakpoint and by the play flow).
    VoidEvent AddScoreOnWeakpointHit;
    VoidEvent AddScoreCombo;
    /// The time left over when the stage was cleared.
    TimeSpanEvent AddScoreOnTimeSave;
    VoidEvent UpdateScoreToGold;
    VoidEvent PickGoldInBonusGame;
    VoidEvent PickGemInBonusGame;
    IntEvent AddFinalKillScore;
    IntEvent AddRankScore;
};

}  // namespace Quorvel
