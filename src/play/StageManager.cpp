/*
 * Walks a run through its stages: the normal stages of a block, then its boss, then the following
 * blocks, then the next chapter. StartStage must succeed, or PlaceStage set a position, before
 * NextStage can advance. Both StartStage and NextStage draw layouts through TakeFromBlock, whose
 * null result means that the block is used up. The query methods derive their answers from the
 * current chapter, block, layout and number, and use fallbacks when these are unset.
 */
#include "play/StageManager.h"

#include "platform/core/Log.h"

namespace Quorvel {

// Only StartStage looks in the library; a run in progress goes on through the chapter and block
// pointers it already holds. Set the library before starting a run.
void StageManager::SetChapterLibrary(std::shared_ptr<const ChapterStageDataLibrary> newLibrary) {
    library = std::move(newLibrary);
}

// On failure both the chapter and the block are null and the queue is empty. isBossStage is left
// alone, so callers must clear it before they take a stage.
bool StageManager::EnterChapter(const ChapterStagesData* chapter) {
    currentChapterData = chapter;
    currentBlock = chapter != nullptr ? chapter->GetBlock(0) : nullptr;
    queueRestStagesToBoss.clear();
    if (currentBlock == nullptr) {
        if (chapter != nullptr) Engine::Log::Error("Stage", "chapter {} has no block 0", chapter->Name);
        currentChapterData = nullptr;
        return false;
    }
    FillQueue();
    return true;
}

// Needs a current block. Null layouts are dropped because TakeFromBlock returning one would read
// as the end of the block and skip the remaining stages and the boss.
void StageManager::FillQueue() {
    queueRestStagesToBoss.clear();
    for (auto& layout : currentBlock->GetRandomNormalStages()) {
        if (layout) queueRestStagesToBoss.push_back(std::move(layout));
    }
}

StageLayoutPtr StageManager::TakeFromBlock() {
    if (!queueRestStagesToBoss.empty()) {
        StageLayoutPtr layout = std::move(queueRestStagesToBoss.front());
        queueRestStagesToBoss.pop_front();
        isBossStage = false;
        return layout;
    }
    // A block without normal stages goes straight to its boss.
    if (!isBossStage && currentBlock->BossStage) {
        // The flag also records that the boss has been handed out. A block with two normal stages
        // and a boss yields normal, normal, boss, then null.
        isBossStage = true;
        return currentBlock->BossStage;
    }
    return nullptr;
}

StageLayoutPtr StageManager::StartStage() {
    completed = false;
    isBossStage = false;
    stageNumber = 0;
    currentStageData = nullptr;
    const ChapterStagesData* chapter = library ? library->GetChapter(startChapter) : nullptr;
    if (chapter == nullptr) {
        Engine::Log::Error("Stage", "{} is not in the chapter library; no run can start", EnumName(startChapter));
    }
    // Called even with a null chapter, so that the chapter, block and queue of an earlier run are
    // cleared.
    if (!EnterChapter(chapter)) {
        currentChapterData = nullptr;
        currentBlock = nullptr;
        return nullptr;
    }
    currentStageData = TakeFromBlock();
    if (currentStageData) stageNumber = 1;
    return currentStageData;
}

// If the first chapter has a block of two normal stages and a boss, then a block of one normal
// stage and a boss, its stages are numbered 1 to 5 and the next chapter begins at 1.
NextStageResult StageManager::NextStage() {
    if (completed || currentChapterData == nullptr || currentBlock == nullptr) return {};
    // The current block: its next normal stage, else its boss stage.
    if (StageLayoutPtr layout = TakeFromBlock()) {
        currentStageData = layout;
        ++stageNumber;
        return {true, currentStageData};
    }
    // Following blocks of this chapter; the stage number keeps counting.
    while (const StageBlock* next = currentChapterData->NextBlock(currentBlock->BlockIndex)) {
        // Moves on even if this block turns out to be empty; otherwise NextBlock would be asked
        // about the same index forever.
        currentBlock = next;
        // Still set from the previous boss. Without the reset, a block that has only a boss would
        // look finished.
        isBossStage = false;
        FillQueue();
        if (StageLayoutPtr layout = TakeFromBlock()) {
            currentStageData = layout;
            ++stageNumber;
            return {true, currentStageData};
        }
    }
    // The next chapter starts again at stage 1.
    isBossStage = false;
    // The loop follows its own pointer because EnterChapter nulls currentChapterData when a
    // chapter has no block 0.
    for (const ChapterStagesData* chapter = currentChapterData->NextChapter; chapter != nullptr;
         chapter = chapter->NextChapter) {
        if (EnterChapter(chapter)) {
            if (StageLayoutPtr layout = TakeFromBlock()) {
                currentStageData = layout;
                stageNumber = 1;
                return {true, currentStageData};
            }
        }
    }
    // The game is completed; the last layout stays current for the ending, and further calls keep saying so.
    completed = true;
    stageNumber = 0;
    isBossStage = false;
    return {};
}

// Sets the position directly without drawing from the block. As the queue is left empty, the next
// NextStage gives the block's boss, or moves past the block if isBoss was true. With a null
// chapter or block, NextStage returns an empty result.
void StageManager::PlaceStage(const ChapterStagesData* chapter, const StageBlock* block, StageLayoutPtr layout,
                              bool isBoss, int number) {
    completed = false;
    currentChapterData = chapter;
    currentBlock = chapter != nullptr ? block : nullptr;
    queueRestStagesToBoss.clear();
    currentStageData = std::move(layout);
    isBossStage = isBoss;
    stageNumber = number;
}

// Before a run the start chapter is reported. StageText is not filled in for a boss stage.
StageInfo StageManager::CurrentStageInfo() {
    StageInfo info;
    info.Chapter = currentChapterData != nullptr ? currentChapterData->Chapter : startChapter;
    info.IsBoss = isBossStage;
    if (!isBossStage) info.StageText = std::to_string(stageNumber);
    return info;
}

StageForm StageManager::CurrentStageForm() {
    StageForm form;
    form.Chapter = currentChapterData != nullptr ? currentChapterData->Chapter : startChapter;
    form.BlockIndex = currentBlock != nullptr ? currentBlock->BlockIndex : 0;
    form.StageNumber = stageNumber;
    form.IsBossStage = isBossStage;
    return form;
}

// A chapter base of 60 s and a layout addition of 15 s give 75 s; a missing part adds nothing.
Engine::TimeSpan StageManager::StageLimitTime() {
    Engine::TimeSpan limit;
    if (currentChapterData != nullptr) limit += currentChapterData->ChapterBaseTime();
    if (currentStageData) limit += currentStageData->AdditionalTimeLimit();
    return limit;
}

float StageManager::CurrentStageHeight() {
    return currentStageData ? currentStageData->CeilingHeight : 0.0f;
}

// Unlike the stage info, this does not fall back to startChapter, so it is false until a chapter
// is entered or placed.
bool StageManager::IsTutorialChapter() {
    return currentChapterData != nullptr && currentChapterData->Chapter == EChapter::Chapter0;
}

}  // namespace Quorvel
