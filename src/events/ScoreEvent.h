#pragma once
// Scoring and earnings events.

#include "events/EventTypes.h"

namespace Quorvel {

class ScoreEvent {
public:
    ScoreEvent() = delete;

    static inline VoidEvent AddScoreOnPartHit;
    static inline VoidEvent AddScoreOnCoreHit;
    /// Raised twice per weakpoint hit (by the weakpoint and by the play flow).
    static inline VoidEvent AddScoreOnWeakpointHit;
    static inline VoidEvent AddScoreCombo;
    /// The time left over when the stage was cleared.
    static inline TimeSpanEvent AddScoreOnTimeSave;
    static inline VoidEvent UpdateScoreToGold;
    static inline VoidEvent PickGoldInBonusGame;
    static inline VoidEvent PickGemInBonusGame;
    static inline IntEvent AddFinalKillScore;
    static inline IntEvent AddRankScore;
};

}  // namespace Quorvel
