#pragma once
// Chapter progress (playchapter.sav): the chapters started and cleared, and
// the highest stage reached. HighestBlockBossClear is the block of the last
// boss cleared at HighestStageNumber (-1: none). CumulativeBossClearCount is
// stored but nothing changes it.

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "data/ESaveData.h"
#include "data/JsonField.h"
#include "data/SaveableData.h"
#include "types/EChapter.h"

namespace Quorvel {

struct ChapterRecord : SaveableData<ChapterRecord> {
    static constexpr ESaveData SaveKey = ESaveData::PlayChapter;

    std::vector<EChapter> ListCleared;
    std::vector<EChapter> ListOpened;
    EChapter HighestChapter = EChapter::Chapter0;
    std::int32_t HighestStageNumber = 1;
    std::int32_t HighestBlockBossClear = -1;
    std::int32_t CumulativeBossClearCount = 0;

    bool IsOpened(EChapter chapter) const {
        return std::find(ListOpened.begin(), ListOpened.end(), chapter) != ListOpened.end();
    }
    bool IsCleared(EChapter chapter) const {
        return std::find(ListCleared.begin(), ListCleared.end(), chapter) != ListCleared.end();
    }

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("ListCleared", &ChapterRecord::ListCleared),
                          JsonField("ListOpened", &ChapterRecord::ListOpened),
                          JsonField("HighestChapter", &ChapterRecord::HighestChapter, NamedOnly{}),
                          JsonField("HighestStageNumber", &ChapterRecord::HighestStageNumber, 0, MaxLevel),
                          JsonField("HighestBlockBossClear", &ChapterRecord::HighestBlockBossClear, -1, MaxLevel),
                          JsonField("CumulativeBossClearCount", &ChapterRecord::CumulativeBossClearCount, 0, MaxCount)};
    }
};

}  // namespace Quorvel
