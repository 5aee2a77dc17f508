/*
 * Plays through a set of game actions that between them write ten save files, then runs SaveCheck
 * over the directory and compares its whole output with the documents on disk. This ties the
 * records the game writes to those the save tools load. At the end one file is replaced by a bad
 * one, to show that the tools refuse it too.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/PlayCounter.h"
#include "data/PlayDataFixture.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "data/SaveJson.h"
#include "data/SaveManager.h"
#include "data/SaveRecordRegistry.h"
#include "data/SaveTool.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"

namespace Quorvel {
namespace {

class DataSaveRecords : public PlayDataFixture {};

// Every file a played game leaves behind reads back through the save tools
// unchanged: the tools load each document into the game's own record.
TEST_F(DataSaveRecords, ThePlayedGamesFilesRoundTripThroughSaveCheck) {
    trustedTimeValid = true;
    Restart();  // makes today's quests
    PlayDataManager::UpdateGold(1500, true);
    PlayDataManager::UpdateGem(700, true);
    PlayDataManager::AddItem(EItem::KNIFE);
    PlayDataManager::AddItem(EItem::KNIFE);
    PlayDataManager::GetAbilityPlayData(EAbility::HYPERSHOT)->Level = 3;
    PlayDataManager::UpdateAbility();
    PlayDataManager::UnlockBallSkin(EBallName::Pizza);  // saves the four files
    PlayDataManager::AddRewardedRankPass(2);
    Events().Score.AddFinalKillScore.Invoke(640);
    PlayDataManager::UpdateNormalPlayScore(6400);
    // One day and two hours, stored as "1.02:00:00" in the high score document checked below.
    PlayDataManager::SetNewBestTimeAttack(EChapter::Chapter2, Engine::TimeSpan{1, 2, 0, 0});
    PlayDataManager::SetBonusTutorialWatched();
    Events().QV.OnChapterStageStart.Invoke(EChapter::Chapter1);
    Events().QV.OnChapterStageClear.Invoke(StageForm{EChapter::Chapter1, 0, 4, true});
    Events().QV.AddPlayCount.Invoke();
    Events().QV.OnChapterClear.Invoke(EChapter::Chapter0);
    RecordManager::Save();

    // The order matters: the expected text is joined in this order and compared whole with the
    // output of SaveCheck, which lists files in key order.
    const char* files[] = {"currency.sav",   "abilities.sav", "items.sav",    "ballskins.sav", "playchapter.sav",
                           "cumulative.sav", "quest.sav",     "rankpass.sav", "highscore.sav", "extrabonus.sav"};
    std::string expected;
    for (const char* file : files) {
        const std::string document = Document(file);
        // An empty document means the steps above did not leave this file behind, so the
        // comparison would prove nothing about it.
        ASSERT_FALSE(document.empty()) << file;
        expected += std::string(file) + ": " + document + "\n";
    }
    EXPECT_EQ(Document("highscore.sav"),
              R"({"NormalHighScore":6400,"DicChapterMinimumTime":{"Chapter2":"1.02:00:00"},"IsDirty":true})");

    std::ostringstream out, err;
    EXPECT_EQ(SaveCheck(dir, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(err.str(), "");

    // A record the game rejects is reported by the tools as well.
    ASSERT_TRUE(SaveManager::SavePlainText(dir, "quest.sav", R"({"Date":"2026-12-23","SubQuests":[]})").ok);
    // Fresh streams keep the output of the clean run out of these checks. The warning goes to the
    // output beside the file name, and the reason, which names the Date field, goes to the error
    // stream.
    std::ostringstream out2, err2;
    EXPECT_EQ(SaveCheck(dir, out2, err2), 1);
    EXPECT_NE(out2.str().find("quest.sav: Invalid. Error occurs on loading data from saved file."), std::string::npos);
    EXPECT_NE(err2.str().find("Date"), std::string::npos);
}

}  // namespace
}  // namespace Quorvel
