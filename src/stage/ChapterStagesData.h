#pragma once
// One chapter: a chain of stage blocks, its base time limit and the chapter
// that follows it.

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "stage/StageBlock.h"
#include "types/EChapter.h"

namespace Quorvel {

struct ChapterStagesData {
    /// Asset name of the chapter (its file name without extension, e.g. "CH_1").
    std::string Name;
    EChapter Chapter = EChapter::Chapter0;
    /// Time limit of every stage of the chapter before the stage's own addition.
    float BaseTimeLimitSeconds = 0.0f;
    std::vector<StageBlock> StageBlocks;
    /// The chapter played after this one; null for the last chapter. Owned by the same library.
    const ChapterStagesData* NextChapter = nullptr;
    /// Authoring information, not read in play.
    int FirstStageNumber = 1;
    int LastStageNumber = 100;
    std::string MemoArea;

    /// The first block whose BlockIndex is `blockIndex`, or null.
    const StageBlock* GetBlock(int blockIndex) const;
    /// The first block whose BlockIndex is currentBlockIndex + 1, or null.
    const StageBlock* NextBlock(int currentBlockIndex) const { return GetBlock(currentBlockIndex + 1); }
    Engine::TimeSpan ChapterBaseTime() const {
        return Engine::TimeSpan::FromSeconds(static_cast<double>(BaseTimeLimitSeconds));
    }
};

}  // namespace Quorvel
