#pragma once
// The rank-pass score and the indexes of the rank-pass rewards already taken
// (rankpass.sav).

#include <cstdint>
#include <tuple>
#include <vector>

#include "data/ESaveData.h"
#include "data/JsonField.h"
#include "data/SaveableData.h"

namespace Quorvel {

struct RankPassPlayData : SaveableData<RankPassPlayData> {
    static constexpr ESaveData SaveKey = ESaveData::RankPass;

    std::int32_t RankScore = 0;
    std::vector<std::int32_t> RewardedList;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("RankScore", &RankPassPlayData::RankScore, 0, MaxCount),
                          JsonField("RewardedList", &RankPassPlayData::RewardedList)};
    }
};

}  // namespace Quorvel
