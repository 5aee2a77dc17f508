/*
 * Checks how RecordManager turns game events into the chapter record, the cumulative record and
 * ball skin unlocks. The tests mostly raise events, as the game would, and then read the manager's
 * state, the save files or PlayDataManager's skin states. Restart() reloads from the files without
 * saving first, so it separates what was written from what was only in memory. Milestones rest on
 * the saved totals and cleared chapters, so several tests restart halfway.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/PlayDataFixture.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "data/RecordManagerState.h"
#include "data/SaveManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "framework/FrameworkSeams.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

// Both helpers go through the events, so the manager's own listeners are tested along with its
// rules.
class DataRecordManager : public PlayDataFixture {
protected:
    static void ClearStage(EChapter chapter, int block, int number, bool boss) {
        Events().QV.OnChapterStageClear.Invoke(StageForm{chapter, block, number, boss});
    }
    static void PlayRuns(int count) {
        for (int i = 0; i < count; ++i) Events().QV.AddPlayCount.Invoke();
    }
};

TEST_F(DataRecordManager, ANewPlayerHasOnlyTheTutorialChapterOpen) {
    for (const auto& e : EnumEntries<EChapter>()) {
        EXPECT_EQ(RecordManager::IsChapterOpen(e.value), e.value == EChapter::Chapter0) << e.name;
        // The same answer is asked for through the framework's chapter records, which the manager
        // has to serve as well.
        EXPECT_EQ(ChapterRecords().IsChapterOpen(e.value), e.value == EChapter::Chapter0) << e.name;
        EXPECT_FALSE(RecordManager::IsChapterCleared(e.value)) << e.name;
    }
    const ChapterRecord& chapters = RecordManager::State().ChapterPlayRecord;
    EXPECT_EQ(chapters.HighestChapter, EChapter::Chapter0);
    EXPECT_EQ(chapters.HighestStageNumber, 1);
    // -1 stands for no boss cleared, because block 0 is a real block.
    EXPECT_EQ(chapters.HighestBlockBossClear, -1);
    EXPECT_EQ(RecordManager::CumulativeScore(), 0);
    // A new cumulative record is written at once; a new chapter record waits for its first change.
    EXPECT_EQ(Document("cumulative.sav"), R"({"CumulativeScore":0,"CumBossClear":0,"CumPlayCount":0,"IsDirty":true})");
    RecordManager::Save();
    EXPECT_FALSE(FileExists("playchapter.sav"));
    // Starting a stage changes the record even though Chapter0 was open already, so the next
    // Save() writes the file.
    Events().QV.OnChapterStageStart.Invoke(EChapter::Chapter0);
    RecordManager::Save();
    EXPECT_EQ(Document("playchapter.sav"),
              R"({"ListCleared":[],"ListOpened":["Chapter0"],"HighestChapter":"Chapter0","HighestStageNumber":1,)"
              R"("HighestBlockBossClear":-1,"CumulativeBossClearCount":0,"IsDirty":true})");

    // A frame runs after Destroy() before the check. The default reports even the tutorial chapter
    // as closed, which shows that the store no longer answers.
    store->Destroy();
    runtime->RunFrame();
    EXPECT_FALSE(ChapterRecords().IsChapterOpen(EChapter::Chapter0));  // back to the framework's default
}

// The rows build on each other: each one starts from the record the row before it left, so they
// cannot be reordered or removed singly.
TEST_F(DataRecordManager, TheHighestStageMovesOnlyForward) {
    struct Step {
        const char* what;
        StageForm stage;
        EChapter chapter;
        int number;
        int bossBlock;
    };
    // A new chapter is compared by stage number with the stored one. With Chapter1 at 5, stage 4
    // of Chapter2 changes nothing, while its boss at 5 moves the record to Chapter2 and resets the
    // block to -1. The boss of block 1 at the same number then raises only the block, to 1.
    const Step steps[] = {
        {"a higher stage", {EChapter::Chapter1, 0, 5, false}, EChapter::Chapter1, 5, -1},
        {"a lower stage", {EChapter::Chapter1, 0, 3, false}, EChapter::Chapter1, 5, -1},
        {"the same stage again", {EChapter::Chapter1, 0, 5, false}, EChapter::Chapter1, 5, -1},
        {"the boss of block 0 at that number", {EChapter::Chapter1, 0, 5, true}, EChapter::Chapter1, 5, 0},
        {"the boss of block 1 at that number", {EChapter::Chapter1, 1, 5, true}, EChapter::Chapter1, 5, 1},
        {"the same boss again", {EChapter::Chapter1, 1, 5, true}, EChapter::Chapter1, 5, 1},
        {"a new chapter below the stored number", {EChapter::Chapter2, 0, 4, false}, EChapter::Chapter1, 5, 1},
        // The new chapter starts from nothing, so its boss counts as a higher stage, not as a block.
        {"a new chapter's boss at the stored number", {EChapter::Chapter2, 0, 5, true}, EChapter::Chapter2, 5, -1},
        {"the next block's boss there", {EChapter::Chapter2, 1, 5, true}, EChapter::Chapter2, 5, 1},
        {"a new chapter above it", {EChapter::Chapter3, 2, 9, false}, EChapter::Chapter3, 9, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Events().QV.OnChapterStageClear.Invoke(s.stage);
        const ChapterRecord& r = RecordManager::State().ChapterPlayRecord;
        EXPECT_EQ(r.HighestChapter, s.chapter);
        EXPECT_EQ(r.HighestStageNumber, s.number);
        EXPECT_EQ(r.HighestBlockBossClear, s.bossBlock);
    }

    // A cleared chapter's stages change nothing.
    Events().QV.OnChapterClear.Invoke(EChapter::Chapter4);
    // Stage 50 of Chapter4 is ahead of the record in both chapter and number, so only the cleared
    // chapter can hold it back.
    ClearStage(EChapter::Chapter4, 0, 50, false);
    EXPECT_EQ(RecordManager::State().ChapterPlayRecord.HighestChapter, EChapter::Chapter3);

    RecordManager::Save();
    Restart();
    EXPECT_EQ(RecordManager::State().ChapterPlayRecord.HighestChapter, EChapter::Chapter3);
    EXPECT_EQ(RecordManager::State().ChapterPlayRecord.HighestStageNumber, 9);
}

TEST_F(DataRecordManager, ChaptersOpenOnStartAndClearedOnesAreWrittenAtOnce) {
    Events().QV.OnChapterStageStart.Invoke(EChapter::Chapter1);
    Events().QV.OnChapterStageStart.Invoke(EChapter::Chapter1);
    EXPECT_TRUE(RecordManager::IsChapterOpen(EChapter::Chapter1));
    // Listed once after two starts. Chapter0 is not in the list, so it counts as open without
    // being recorded there.
    EXPECT_EQ(RecordManager::State().ChapterPlayRecord.ListOpened, std::vector<EChapter>{EChapter::Chapter1});
    EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter1);
    // Opening a chapter only changes the record in memory; the clear below writes it.
    EXPECT_FALSE(FileExists("playchapter.sav"));

    Events().QV.OnChapterClear.Invoke(EChapter::Chapter1);
    Events().QV.OnChapterClear.Invoke(EChapter::Chapter1);
    EXPECT_EQ(RecordManager::State().ChapterPlayRecord.ListCleared, std::vector<EChapter>{EChapter::Chapter1});
    ASSERT_TRUE(FileExists("playchapter.sav"));

    LogCapture logs;
    // No Save() comes before this restart. The opened chapter survives as well, because it lies in
    // the same record that the clear wrote.
    Restart();
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "CHAPTER 1 is cleared ? True"));
    EXPECT_TRUE(RecordManager::IsChapterOpen(EChapter::Chapter1));
    EXPECT_TRUE(RecordManager::IsChapterCleared(EChapter::Chapter1));

    // A damaged chapter record leaves only the tutorial chapter open.
    WriteBytes("playchapter.sav", "\x00garbage");
    Restart();
    EXPECT_FALSE(RecordManager::IsChapterOpen(EChapter::Chapter1));
    EXPECT_TRUE(RecordManager::IsChapterOpen(EChapter::Chapter0));
}

TEST_F(DataRecordManager, OnlyPositiveScoresAddUpAndAreWrittenAtTheNextSave) {
    // 0 and -40 are ignored, so kills give 120 + 30 = 150, and the rank score of 50 makes 200.
    for (const int score : {0, -40, 120, 30}) Events().Score.AddFinalKillScore.Invoke(score);
    Events().Score.AddRankScore.Invoke(50);
    EXPECT_EQ(RecordManager::CumulativeScore(), 200);

    Restart();
    EXPECT_EQ(RecordManager::CumulativeScore(), 0);  // never saved
    Events().Score.AddFinalKillScore.Invoke(75);
    RecordManager::Save();
    Restart();
    EXPECT_EQ(RecordManager::CumulativeScore(), 75);
}

// The unlock sets Ship and SetBallSkinAsHave moves it to Have, so a milestone that fired again
// would show as a fall back to Ship.
TEST_F(DataRecordManager, TheSecondRunUnlocksTheTriangleSkinOnce) {
    PlayRuns(1);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Triangle), EHave::None);
    PlayRuns(1);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Triangle), EHave::Ship);
    PlayDataManager::SetBallSkinAsHave(EBallName::Triangle);
    PlayRuns(1);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Triangle), EHave::Have);

    RecordManager::Save();
    Restart();
    EXPECT_EQ(RecordManager::State().CumulativePlayRecord.CumPlayCount, 3);
    // The fourth run in total, and the first since the restart: the loaded count of 3 is already
    // past the milestone.
    PlayRuns(1);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Triangle), EHave::Have);
}

TEST_F(DataRecordManager, TheMilestoneSurvivesARestartBeforeItFired) {
    PlayRuns(1);
    // Without this the count of 1 would be lost, and the run after the restart would be the first
    // again.
    RecordManager::Save();
    Restart();
    PlayRuns(1);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Triangle), EHave::Ship);
}

TEST_F(DataRecordManager, TheTenthBossClearUnlocksTheHexagonSkin) {
    // Nine bosses, in blocks 0 to 8 at stages 10 to 18, stop one short of the milestone.
    for (int i = 0; i < 9; ++i) ClearStage(EChapter::Chapter1, i, 10 + i, true);
    ClearStage(EChapter::Chapter1, 0, 30, false);  // not a boss
    EXPECT_EQ(RecordManager::State().CumulativePlayRecord.CumBossClear, 9);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Hexagon), EHave::None);
    // A repeated boss still counts as a boss clear, even when it is not a new highest stage.
    ClearStage(EChapter::Chapter1, 0, 10, true);
    EXPECT_EQ(RecordManager::State().CumulativePlayRecord.CumBossClear, 10);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Hexagon), EHave::Ship);
}

TEST_F(DataRecordManager, StageThirtyOfChaptersOneAndTwoGiveTheirSkins) {
    ClearStage(EChapter::Chapter1, 5, 29, false);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Square), EHave::None);
    ClearStage(EChapter::Chapter1, 5, 30, false);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Square), EHave::Ship);
    // Marked as owned so that a second firing at stage 31 would be visible.
    PlayDataManager::SetBallSkinAsHave(EBallName::Square);
    ClearStage(EChapter::Chapter1, 5, 31, false);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Square), EHave::Have);  // fired once

    // A chapter cleared outright counts as past its stage 30, at the next stage clear.
    Events().QV.OnChapterClear.Invoke(EChapter::Chapter2);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Boomerang), EHave::None);
    // Stage 1 is below the stored 31, so the highest stage stays in Chapter1 and the skin can only
    // come from Chapter2 being cleared.
    ClearStage(EChapter::Chapter3, 0, 1, false);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Boomerang), EHave::Ship);
}

TEST_F(DataRecordManager, AnOwnedSkinIsNotGivenAgainByItsStageMilestone) {
    PlayDataManager::SetBallSkinAsHave(EBallName::Square);  // bought before reaching stage 30
    // The milestone is set up anew with the skin already owned, and reaching stage 30 must then
    // leave it at Have.
    Restart();
    ClearStage(EChapter::Chapter1, 5, 30, false);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Square), EHave::Have);
    // Stage 30 of Chapter1 gives nothing for Chapter2.
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Boomerang), EHave::None);
}

}  // namespace
}  // namespace Quorvel
