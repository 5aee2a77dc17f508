#pragma once
// What StageManager keeps for the life of the Runtime (library, startChapter, currentChapterData,
// currentBlock, queueRestStagesToBoss, currentStageData, isBossStage, stageNumber, completed): a part of the
// GameState, installed with its layer's parts and read through StageManager::State().

#include "platform/core/DateTime.h"
#include "stage/ChapterStageDataLibrary.h"
#include "state/GamePart.h"
#include "types/StageForm.h"

#include <deque>
#include <memory>
#include <string>

namespace Quorvel {

struct StageManagerState : GamePart {
    std::shared_ptr<const ChapterStageDataLibrary> library;
    EChapter startChapter = EChapter::Chapter0;
    const ChapterStagesData* currentChapterData = nullptr;
    const StageBlock* currentBlock = nullptr;
    std::deque<StageLayoutPtr> queueRestStagesToBoss;
    StageLayoutPtr currentStageData;
    bool isBossStage = false;
    int stageNumber = 0;
    /// Set when NextStage has passed the last stage of the last chapter; cleared by StartStage.
    bool completed = false;
};

}  // namespace Quorvel
