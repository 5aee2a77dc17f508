/*
 * Decides which stage layout is played next and keeps the position in StageManagerState.
 * StartStage enters the start chapter, and NextStage then moves on through the current block, the
 * chapter's later blocks and the chapters linked after it. EnterChapter and FillQueue load a
 * block's normal stages into a queue, and TakeFromBlock hands them out, followed by the boss.
 * isBossStage doubles as the mark that a block's boss has been handed out, so it has to be cleared
 * before another block is used.
 */
#include "play/StageManager.h"

#include "platform/core/Log.h"
#include "play/StageManagerState.h"
#include "state/GameState.h"

namespace Quorvel {

void StageManager::SetChapterLibrary(std::shared_ptr<const ChapterStageDataLibrary> newLibrary) {
    State().library = std::move(newLibrary);
}

bool StageManager::EnterChapter(const ChapterStagesData* chapter) {
    State().currentChapterData = chapter;
    State().currentBlock = chapter != nullptr ? chapter->GetBlock(0) : nullptr;
    // Emptied before the block is checked, so a failed entry leaves no stages of the earlier
    // chapter behind.
    State().queueRestStagesToBoss.clear();
    if (State().currentBlock == nullptr) {
        if (chapter != nullptr) Engine::Log::Error("Stage", "chapter {} has no block 0", chapter->Name);
        State().currentChapterData = nullptr;
        return false;
    }
    FillQueue();
    return true;
}

// Needs a current block; both callers have checked for one.
void StageManager::FillQueue() {
    State().queueRestStagesToBoss.clear();
    for (auto& layout : State().currentBlock->GetRandomNormalStages()) {
        // Null layouts are dropped here, so a null from TakeFromBlock can only mean that the block
        // has nothing left.
        if (layout) State().queueRestStagesToBoss.push_back(std::move(layout));
    }
}

// The caller must have set currentBlock, which is read without a check once the queue is empty.
StageLayoutPtr StageManager::TakeFromBlock() {
    if (!State().queueRestStagesToBoss.empty()) {
        StageLayoutPtr layout = std::move(State().queueRestStagesToBoss.front());
        State().queueRestStagesToBoss.pop_front();
        State().isBossStage = false;
        return layout;
    }
    // A block without normal stages goes straight to its boss.
    if (!State().isBossStage && State().currentBlock->BossStage) {
        // Setting the flag makes the next call on this block return null, which sends NextStage on
        // to the following block.
        State().isBossStage = true;
        return State().currentBlock->BossStage;
    }
    return nullptr;
}

StageLayoutPtr StageManager::StartStage() {
    // Clears what the last run left. Without this, completed would make NextStage refuse to
    // advance, and a leftover isBossStage would hold back the boss of a block that has no normal
    // stages.
    State().completed = false;
    State().isBossStage = false;
    State().stageNumber = 0;
    State().currentStageData = nullptr;
    const ChapterStagesData* chapter = State().library ? State().library->GetChapter(State().startChapter) : nullptr;
    if (chapter == nullptr) {
        Engine::Log::Error("Stage", "{} is not in the chapter library; no run can start",
                           EnumName(State().startChapter));
    }
    // A null chapter is accepted here: EnterChapter clears the position and returns false without
    // logging a second error.
    if (!EnterChapter(chapter)) {
        State().currentChapterData = nullptr;
        State().currentBlock = nullptr;
        return nullptr;
    }
    State().currentStageData = TakeFromBlock();
    // Stays 0 when the first block holds neither a normal stage nor a boss.
    if (State().currentStageData) State().stageNumber = 1;
    return State().currentStageData;
}

NextStageResult StageManager::NextStage() {
    // Returns the empty result when no run is in progress or the game is already completed,
    // leaving the state as it is.
    if (State().completed || State().currentChapterData == nullptr || State().currentBlock == nullptr) return {};
    // The current block: its next normal stage, else its boss stage.
    if (StageLayoutPtr layout = TakeFromBlock()) {
        State().currentStageData = layout;
        // Boss stages count too. With two normal stages and a boss in the first block, the boss is
        // number 3 and the next block opens with 4.
        ++State().stageNumber;
        return {true, State().currentStageData};
    }
    // Following blocks of this chapter; the stage number keeps counting.
    while (const StageBlock* next = State().currentChapterData->NextBlock(State().currentBlock->BlockIndex)) {
        State().currentBlock = next;
        State().isBossStage = false;
        FillQueue();
        if (StageLayoutPtr layout = TakeFromBlock()) {
            State().currentStageData = layout;
            ++State().stageNumber;
            return {true, State().currentStageData};
        }
    }
    // The next chapter starts again at stage 1.
    State().isBossStage = false;
    // EnterChapter does not touch isBossStage, hence the reset before this loop. A chapter that
    // cannot be entered or yields nothing is skipped, and the search follows the local pointer
    // because EnterChapter may set currentChapterData to null.
    for (const ChapterStagesData* chapter = State().currentChapterData->NextChapter; chapter != nullptr;
         chapter = chapter->NextChapter) {
        if (EnterChapter(chapter)) {
            if (StageLayoutPtr layout = TakeFromBlock()) {
                State().currentStageData = layout;
                State().stageNumber = 1;
                return {true, State().currentStageData};
            }
        }
    }
    // The game is completed; the last layout stays current for the ending, and further calls keep saying so.
    State().completed = true;
    State().stageNumber = 0;
    State().isBossStage = false;
    return {};
}

void StageManager::PlaceStage(const ChapterStagesData* chapter, const StageBlock* block, StageLayoutPtr layout,
                              bool isBoss, int number) {
    State().completed = false;
    State().currentChapterData = chapter;
    // A block without its chapter is dropped, since NextStage needs the chapter to find later
    // blocks. NextStage then returns the empty result at once.
    State().currentBlock = chapter != nullptr ? block : nullptr;
    // With the queue empty, isBoss decides what follows: false leads to the block's boss if it has
    // one, true leads past it to the next block.
    State().queueRestStagesToBoss.clear();
    State().currentStageData = std::move(layout);
    State().isBossStage = isBoss;
    State().stageNumber = number;
}

StageInfo StageManager::CurrentStageInfo() {
    StageInfo info;
    // With no chapter current, this gives the one the next StartStage will try to enter.
    info.Chapter = State().currentChapterData != nullptr ? State().currentChapterData->Chapter : State().startChapter;
    info.IsBoss = State().isBossStage;
    if (!State().isBossStage) info.StageText = std::to_string(State().stageNumber);
    return info;
}

StageForm StageManager::CurrentStageForm() {
    StageForm form;
    form.Chapter = State().currentChapterData != nullptr ? State().currentChapterData->Chapter : State().startChapter;
    // 0 is also the index of a chapter's first block, so it does not by itself show that no block
    // is current.
    form.BlockIndex = State().currentBlock != nullptr ? State().currentBlock->BlockIndex : 0;
    form.StageNumber = State().stageNumber;
    form.IsBossStage = State().isBossStage;
    return form;
}

Engine::TimeSpan StageManager::StageLimitTime() {
    Engine::TimeSpan limit;
    if (State().currentChapterData != nullptr) limit += State().currentChapterData->ChapterBaseTime();
    if (State().currentStageData) limit += State().currentStageData->AdditionalTimeLimit();
    return limit;
}

float StageManager::CurrentStageHeight() {
    // After the game is completed this still gives the last layout's height, because NextStage
    // keeps that layout.
    return State().currentStageData ? State().currentStageData->CeilingHeight : 0.0f;
}

bool StageManager::IsTutorialChapter() {
    return State().currentChapterData != nullptr && State().currentChapterData->Chapter == EChapter::Chapter0;
}

StageManagerState& StageManager::State() {
    return CurrentPart<StageManagerState>();
}

}  // namespace Quorvel
