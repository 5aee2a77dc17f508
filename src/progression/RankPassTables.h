#pragma once
// The rank tables: cut-lines that turn a rank score into a rank, the ladder
// of rank-pass orders, the rewards of both tracks, and the score-rank table
// of the cumulative score. Authored in content/progression/ and read once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "progression/ERankPassType.h"
#include "progression/ERewardType.h"

namespace Quorvel {

struct RankPassOrder {
    int Order = 0;
    /// The rank that opens this order.
    int Rank = 0;
    /// Reward index of the second track.
    int Paid = -1;
    /// Reward index of the first track.
    int Free = -1;
};

struct RankPassReward {
    int Index = 0;
    ERankPassType Type = ERankPassType::Free;
    ERewardType Reward = ERewardType::Gold;
    /// The amount, the number of items in a chest, or the EBallName value of a skin.
    int Value = 0;
};

struct RankCutlineRow {
    int Rank = 0;
    std::int64_t Cut = 0;
};

class RankPassTables {
public:
    /// (rank, lowest rank score), in stored order.
    std::vector<std::pair<int, int>> DicRankCut;
    std::vector<RankPassOrder> OrderList;
    std::vector<RankPassReward> RewardList;
    /// The score rank: rank by cumulative score.
    std::vector<RankCutlineRow> ScoreRanks;

    /// The last rank whose cut-line does not exceed `score` (0 when none does).
    int GetRank(int score) const;
    /// 0 for a negative rank, the table's value for 0 to 999, -1 from 1000 on (and for a rank the table lacks).
    int GetCutline(int rank) const;
    const RankPassOrder* GetOrder(int order) const;
    const RankPassOrder* GetLastOrder() const;
    /// None above rank 998; else the first order (by Order) that needs a higher rank.
    const RankPassOrder* GetNextOrder(int rank) const;
    /// Reward indexes of both tracks of every order open at `rank`.
    std::vector<int> GetOpenIndexes(int rank) const;
    const RankPassReward* GetRewardData(int index) const;
    /// The first order paying `index` on either track.
    const RankPassOrder* OrderOfReward(int index) const;
    /// The score rank of a cumulative score: among rows with Cut <= score, the highest Rank (0 when none).
    int GetScoreRank(std::int64_t score) const;

    void ReadCutlines(std::string_view text, const std::string& sourceName);
    void ReadOrders(std::string_view text, const std::string& sourceName);
    void ReadRewards(std::string_view text, const std::string& sourceName);
    void ReadScoreRanks(std::string_view text, const std::string& sourceName);

    /// The four tables from content/progression/ (rankcutlines.json, rankpassorders.json,
    /// rankpassrewards.json, scoreranks.json).
    static RankPassTables LoadContent();
    /// The program's tables, loaded from content on first use.
    static const RankPassTables& Current();
    /// Replaces the program's tables (tests, a content reload).
    static void SetCurrent(std::shared_ptr<const RankPassTables> tables);

private:
    std::vector<int> cutByRank;  // index = rank (0..999), -1 where the table lacks it
    static inline std::shared_ptr<const RankPassTables> current;
};

}  // namespace Quorvel
