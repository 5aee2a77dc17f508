#pragma once
// Best scores (highscore.sav): the best normal-play total and the best
// time-attack clear time of each chapter that has one.

#include <cstdint>
#include <map>
#include <tuple>

#include "data/ESaveData.h"
#include "data/JsonField.h"
#include "data/SaveableData.h"
#include "platform/core/DateTime.h"
#include "types/EChapter.h"

namespace Quorvel {

struct HighScorePlayData : SaveableData<HighScorePlayData> {
    static constexpr ESaveData SaveKey = ESaveData::HighScore;

    std::int32_t NormalHighScore = 0;
    std::map<EChapter, Engine::TimeSpan> DicChapterMinimumTime;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("NormalHighScore", &HighScorePlayData::NormalHighScore, 0, MaxCount),
                          JsonField("DicChapterMinimumTime", &HighScorePlayData::DicChapterMinimumTime)};
    }
};

}  // namespace Quorvel
