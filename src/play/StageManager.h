#pragma once
// Which stage layout comes next within a run. A chapter is played block by
// block: the block's normal stages (drawn at random or in authored order),
// then its boss stage, then the next block; after the last block the next
// chapter starts again at stage 1. The state is static and lives for the
// program; StartStage resets it at every run start, StartChapter persists.

#include <deque>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "play/StageManagerState.h"
#include "stage/ChapterStageDataLibrary.h"
#include "types/StageForm.h"

namespace Quorvel {

struct NextStageResult {
    bool HasNext = false;
    /// The layout to play; null when HasNext is false.
    StageLayoutPtr Stage;
};

struct StageInfo {
    EChapter Chapter = EChapter::Chapter0;
    /// The decimal stage number; empty for a boss stage.
    std::string StageText;
    bool IsBoss = false;
};

class StageManager {
public:
    StageManager() = delete;

    /// The chapters that runs are played from. Shared so that a chapter being played stays valid even if the
    /// content is reloaded mid-run.
    static void SetChapterLibrary(std::shared_ptr<const ChapterStageDataLibrary> library);
    static const ChapterStageDataLibrary* ChapterLibrary() { return State().library.get(); }

    /// Starts the chapter StartChapter at its block 0 and gives its first layout. Null (with a logged error)
    /// when the chapter is not in the library or has no block 0; nothing is being played then.
    static StageLayoutPtr StartStage();
    /// Advances to the next normal stage, the block's boss stage, the next block or the next chapter.
    /// After the last stage of the last chapter: (false, null), and StageNumber is 0 until the next StartStage.
    static NextStageResult NextStage();
    static void UpdateStartChapter(EChapter chapter) { State().startChapter = chapter; }
    /// Makes `layout` the current stage as if a run had reached it: `chapter` and `block` become current with
    /// nothing queued, so the next stage is the block's boss stage or the next block. Either may be null (a
    /// layout outside the library: its time limit is then its own addition alone). Used by the stage tester.
    static void PlaceStage(const ChapterStagesData* chapter, const StageBlock* block, StageLayoutPtr layout,
                           bool isBoss, int number);

    static StageInfo CurrentStageInfo();
    static StageForm CurrentStageForm();
    /// The chapter's base time limit plus the stage's own addition (zero while nothing is played).
    static Engine::TimeSpan StageLimitTime();
    static float CurrentStageHeight();
    static bool IsTutorialChapter();
    static bool IsCurrentBossStage() { return State().isBossStage; }

    // State.
    static EChapter StartChapter() { return State().startChapter; }
    static const ChapterStagesData* CurrentChapterData() { return State().currentChapterData; }
    static const StageBlock* CurrentBlock() { return State().currentBlock; }
    static const std::deque<StageLayoutPtr>& QueueRestStagesToBoss() { return State().queueRestStagesToBoss; }
    static const StageLayoutPtr& CurrentStageData() { return State().currentStageData; }
    static bool IsBossStage() { return State().isBossStage; }
    static int StageNumber() { return State().stageNumber; }

private:
    /// Makes `chapter`'s block 0 current and fills the queue; false when the chapter cannot be started.
    static bool EnterChapter(const ChapterStagesData* chapter);
    static void FillQueue();
    /// The next layout of the current block: a queued normal stage, else its boss stage; null when neither.
    static StageLayoutPtr TakeFromBlock();

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static StageManagerState& State();
};

}  // namespace Quorvel
