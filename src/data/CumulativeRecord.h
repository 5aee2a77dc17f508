#pragma once
// Totals over every run (cumulative.sav): score added, boss stages cleared and
// runs counted as played.

#include <cstdint>
#include <tuple>

#include "data/ESaveData.h"
#include "data/JsonField.h"
#include "data/SaveableData.h"

namespace Quorvel {

struct CumulativeRecord : SaveableData<CumulativeRecord> {
    static constexpr ESaveData SaveKey = ESaveData::Cumulative;

    std::int64_t CumulativeScore = 0;
    std::int32_t CumBossClear = 0;
    std::int32_t CumPlayCount = 0;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("CumulativeScore", &CumulativeRecord::CumulativeScore, 0, MaxTotal),
                          JsonField("CumBossClear", &CumulativeRecord::CumBossClear, 0, MaxCount),
                          JsonField("CumPlayCount", &CumulativeRecord::CumPlayCount, 0, MaxCount)};
    }
};

}  // namespace Quorvel
