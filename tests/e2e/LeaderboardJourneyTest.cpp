// The leaderboards as a player reaches them: the lobby's podium button opens
// the high-score board, a time-attack run's result opens its chapter's board
// with the time just set, and both are still there after a restart.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <string>

#include "ContentCopy.h"
#include "app/GameHarness.h"
#include "app/JourneyDriver.h"
#include "data/ChapterRecord.h"
#include "data/GameSettings.h"
#include "data/HighScorePlayData.h"
#include "e2e/JourneySaves.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/services/LocalGamesService.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

using namespace Quorvel;

namespace {

/// The text an element named `name` shows now, or empty.
std::string TextOf(App::JourneyDriver& driver, const std::string& name) {
    // The first active match wins, and inactive objects of the same name are passed over. A name
    // that is not showing gives an empty string, which the caller has to check for.
    for (Engine::Text* text : driver.Harness().Runtime().GetScene().FindObjectsOfType<Engine::Text>()) {
        if (text->Owner().Name() == name && text->Owner().ActiveInHierarchy()) return text->GetText();
    }
    return {};
}

}  // namespace

// The score is saved as a plain number before the driver is created, and the steps look for it as
// the board prints it, 123456 as "123,456". The same steps run before and after a restart on one
// driver and one data directory.
TEST(E2ELeaderboard, TheLobbyButtonShowsTheHighScoreBoardAndItIsStillThereAfterARestart) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    HighScorePlayData scores;
    scores.NormalHighScore = 123456;
    Testing::WriteSave(dir.Path, ESaveData::HighScore, scores);
    std::ostringstream steps;
    App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
    // These steps start and end in the lobby, closing the popup and waiting for the button again,
    // so they can be run a second time unchanged.
    const char* open =
        "tap LeaderboardButton\n"
        "until LeaderboardPopup 120\n"
        "until 123,456 120\n"
        "expect High score\n"
        "tap CloseButton\n"
        "until LeaderboardButton 120\n";
    App::JourneyResult r = driver.Run(open);
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    r = driver.Run("restart");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    r = driver.Run(open);
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    // The local games service must also have left its file in the player's data directory.
    EXPECT_TRUE(std::filesystem::exists(dir.Path / Engine::LocalGamesService::FileName));
}

TEST(E2ELeaderboard, ATimeAttackResultOpensTheChaptersBoardWithTheTimeAndItSurvivesARestart) {
    // A time-attack run covers its whole chapter; chapter 1 is cut to one stage and its boss so the bot's run
    // stays short.
    Testing::ContentCopy content;
    {
        const std::filesystem::path file = content.Path / "chapters" / "CH_1.asset";
        nlohmann::json chapter = nlohmann::json::parse(Testing::ReadAll(file));
        // This is a copy of the block, so it can be edited and then put back as the only entry of
        // StageBlocks.
        nlohmann::json block = chapter["StageBlocks"][0];
        block["NormalStageCount"] = 1;
        // Wrapping the first stage in array() keeps Stages a list, now with one element.
        block["Stages"] = nlohmann::json::array({block["Stages"][0]});
        block["ShuffleStages"] = false;
        chapter["StageBlocks"] = nlohmann::json::array({block});
        // The last number has to match the cut: stage 1 is the one normal stage and stage 2 the
        // boss.
        chapter["LastStageNumber"] = 2;
        std::ofstream(file) << chapter.dump(2);
    }
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    ChapterRecord chapters;
    // Chapter 1 is recorded as cleared and chapter 2 as open but not cleared, which makes chapter
    // 2 the highest.
    chapters.ListCleared = {EChapter::Chapter0, EChapter::Chapter1};
    chapters.ListOpened = {EChapter::Chapter0, EChapter::Chapter1, EChapter::Chapter2};
    chapters.HighestChapter = EChapter::Chapter2;
    Testing::WriteSave(dir.Path, ESaveData::PlayChapter, chapters);
    {
        // The player last picked chapter 1, the chapter cleared.
        Engine::SettingsStore settings(dir.Path / "settings.json");
        // The setting holds the chapter's name as text, not the enum value. It is saved and the
        // store is gone before the driver is created on the same directory.
        GameSettings::Set(GameSettings::SelectedChapter, std::string("Chapter1"), settings);
        settings.Save();
    }
    std::ostringstream steps;
    App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
    // The 60000 is a ceiling in frames; the bot stops as soon as "Success" shows. The last step
    // then allows up to 600 more frames for the result's leaderboard button.
    App::JourneyResult r = driver.Run(
        "until TimeAttackButton 300\n"
        "tap TimeAttackButton\n"
        "until Time attack 120\n"
        "tap START\n"
        "bot 60000 until Success\n"
        "until LeaderboardButton 600\n");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    // The time depends on how the bot played, so it is read from the result page, before the next
    // tap opens the board over it.
    const std::string time = TextOf(driver, "ResultTime");
    // The time is spliced into the steps below as a label; an empty one would leave until with
    // only its frame count.
    ASSERT_FALSE(time.empty());
    // No tab is tapped here: opened from the result, the board must already show this chapter.
    r = driver.Run("tap LeaderboardButton\nuntil LeaderboardPopup 120\nuntil " + time + " 120\n");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();

    // From the lobby the chapter's tab has to be tapped first. The time is the string kept from
    // before the restart, so the board must show exactly the same text again.
    r = driver.Run(
        "restart\nuntil LeaderboardButton 300\ntap LeaderboardButton\nuntil LeaderboardPopup 120\n"
        "tap Chapter1Tab\nuntil " +
        time + " 120\n");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
}
