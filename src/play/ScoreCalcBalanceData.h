#pragma once
// Score values per scoring event and the time-bonus table (content/balance/score.json).
//
// Time bonus: the span is the time used in the stage (less any ability bonus
// time). The entries are tiers of "cleared within ReducedSeconds": the lookup
// takes the tier with the smallest ReducedSeconds that is at least the span,
// so a faster clear lands in a tighter tier, and the content pays tighter
// tiers more. A span above every tier, or of zero or less, pays nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

namespace Quorvel {

class ScoreCalcBalanceData {
public:
    struct TimeReductionEntry {
        double ReducedSeconds = 0.0;
        int RewardScore = 0;
    };

    int EnemyAttack = 10;
    int EnemyKill = 50;
    int AttackWeakpoint = 30;
    int ChainKill = 40;
    std::vector<TimeReductionEntry> TimeReduction;

    int GetTimeCutScore(Engine::TimeSpan span) const;

    /// Bad members are logged with file and field and keep their defaults.
    static ScoreCalcBalanceData LoadFromFile(const std::string& path);
    static ScoreCalcBalanceData LoadFromText(std::string_view jsonText, std::string_view sourceName);
};

}  // namespace Quorvel
