// Leaving a run and the back key, on the whole game through the screen as a
// player works it: giving up from the pause button, and the back key in every
// view (the quit popup only in the lobby). A returning player's data directory
// is written with the game's own save writer; what a journey leaves is read
// back from the files after it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/JourneyDriver.h"
#include "data/ChapterRecord.h"
#include "data/CumulativeRecord.h"
#include "data/Currency.h"
#include "data/GameSettings.h"
#include "e2e/JourneySaves.h"
#include "platform/storage/SettingsStore.h"

using namespace Quorvel;
using testing::HasSubstr;

namespace {

// The bot has cleared chapter 1's first stage: the next one comes in and is not live yet.
constexpr const char* ToTheSecondStage =
    "tap 1 Chapter\n"
    "tap START\n"
    "until Ready 300\n"
    "bot 3600 until STAGE 2\n";

constexpr const char* PauseAndGiveUp =
    "until StartInputPad 600\n"
    "wait 30\n"
    "tap PauseButton\n"
    "until Paused 30\n"
    "tap Give up\n"
    "until START 300\n"
    "wait 30\n"
    "expect-not Paused\n"
    "expect-not PauseButton\n"
    "expect 800\n"
    // The lobby answers: the equipped item opens the upgrade screen and its button comes back, and START begins
    // a new run.
    "tap EquippedItemButton\n"
    "until Abilities 60\n"
    "tap Back to lobby\n"
    "until START 60\n"
    "wait 30\n"
    "tap START\n"
    "until Ready 300\n"
    "restart\n"
    "expect START\n"
    "expect-not PauseButton\n";

}  // namespace

TEST(E2EPauseAndBack, GivingUpFromThePauseButtonLandsInAWorkingLobbyAndPaysNothingOut) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 800, .Gem = 150});
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        App::JourneyResult r = driver.Run(ToTheSecondStage);
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
        // Between stages the pause button can do nothing, and it says so.
        r = driver.Run("tap PauseButton");
        EXPECT_THAT(r.Message, HasSubstr("shows but is disabled")) << r.Describe();
        r = driver.Run(PauseAndGiveUp);
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }

    // Only a run that ends in its results pays out and counts as played; giving up keeps what was there.
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 800);
    EXPECT_EQ(purse->Gem, 150);
    const auto totals = Testing::ReadSave<CumulativeRecord>(dir.Path, ESaveData::Cumulative);
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->CumPlayCount, 0);
    const auto chapters = Testing::ReadSave<ChapterRecord>(dir.Path, ESaveData::PlayChapter);
    ASSERT_TRUE(chapters);
    EXPECT_TRUE(chapters->IsOpened(EChapter::Chapter1));
    const Engine::SettingsStore settings(dir.Path / "settings.json");
    EXPECT_EQ(GameSettings::Get(GameSettings::SelectedChapter, settings), "Chapter1");
}

TEST(E2EPauseAndBack, TheBackKeyClosesTheTopPopupResumesLeavesMenusAndAsksToQuitOnlyInTheLobby) {
    struct BackCase {
        const char* where;
        /// Steps that bring the player there from where the case before left off.
        const char* reach;
        /// Visible once there.
        const char* there;
        /// Visible after the back key, and what is gone by then (null: nothing).
        const char* after;
        const char* gone;
    };
    constexpr const char* QuitQuestion = "Quit the game?";
    const std::vector<BackCase> cases = {
        {"the lobby asks whether to quit", "", "START", QuitQuestion, nullptr},
        {"the quit popup closes", "", QuitQuestion, "START", QuitQuestion},
        {"a popup over the lobby closes", "tap SettingsButton", "English", "START", "English"},
        {"the upgrade view goes back to the lobby", "tap Upgrade", "Abilities", "START", "Abilities"},
        {"the shop goes back to the lobby", "tap Shop", "Item chests", "START", "Item chests"},
        {"play pauses", "tap 1 Chapter\ntap START\nuntil StartInputPad 600\nwait 30", "PauseButton", "Paused",
         "StartInputPad"},
        {"the pause popup resumes the stage", "", "Paused", "StartInputPad", "Paused"},
    };
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    std::ostringstream steps;
    App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.where);
        std::string script = std::string(c.reach) + "\nuntil " + c.there + " 120\nwait 30\nkey Back\nuntil " + c.after +
                             " 60\nwait 30\n";
        if (c.gone) script += std::string("expect-not ") + c.gone + "\n";
        if (std::string_view(c.after) != QuitQuestion) script += std::string("expect-not ") + QuitQuestion + "\n";
        const App::JourneyResult r = driver.Run(script);
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
}
