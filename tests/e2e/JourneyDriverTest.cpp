// Journeys through the booted game: taps on the controls a player sees, found
// by their labels, failures that say where and what was seen, a quit and a
// boot again on the same data directory, and the bot's hands in a run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/JourneyDriver.h"
#include "e2e/JourneySaves.h"
#include "platform/storage/SettingsStore.h"

using namespace Quorvel;
using testing::HasSubstr;

TEST(E2EJourneyDriver, LobbyControlsAreFoundByTheirLabelsAndAPopupCoversThem) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    std::ostringstream out;
    App::JourneyDriver driver({.DataDir = dir.Path, .Out = &out});

    App::JourneyResult r = driver.Run("list");
    ASSERT_TRUE(r) << r.Describe();
    EXPECT_THAT(out.str(), HasSubstr("line 1: list ... ok\n"));
    EXPECT_THAT(out.str(), HasSubstr("\"START\" StartButton enabled rect "));
    EXPECT_THAT(out.str(), HasSubstr("  SettingsButton enabled rect ")) << "a control without text goes by its name";

    r = driver.Run(
        "tap SettingsButton\n"
        "until Settings 60\n"
        "expect English\n"
        "expect-not START\n");
    ASSERT_TRUE(r) << r.Describe();
    EXPECT_EQ(r.StepsRun, 4);

    // A failing step names its line and step, and says why.
    r = driver.Run(
        "expect 한국어\n# music, effects, the event log, fullscreen, vsync and the three accessibility rows each "
        "have an On\ntap On");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Line, 3);
    EXPECT_EQ(r.Step, "tap On");
    EXPECT_THAT(r.Message, HasSubstr("fits 8 visible controls"));
    EXPECT_EQ(r.StepsRun, 1);

    r = driver.Run("tap START");
    EXPECT_FALSE(r);
    EXPECT_THAT(r.Message, HasSubstr("\"START\" is not visible")) << "the settings popup covers it";

    r = driver.Run("wait 1\ntap Continue");
    EXPECT_EQ(r.Line, 2);
    EXPECT_THAT(r.Message, HasSubstr("no visible control reads or is named \"Continue\""));
    EXPECT_THAT(r.Message, HasSubstr("\"Close\"")) << "the labels it did see: " << r.Message;
    EXPECT_THAT(out.str(), HasSubstr("line 2: tap Continue ... FAILED: no visible control"));
}

TEST(E2EJourneyDriver, ARestartOnTheSameDataDirectoryKeepsTheLanguagePickedInTheSettings) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    {
        // Started in English as `play --lang en` would; the player's own pick wins at the next start.
        App::JourneyDriver driver({.DataDir = dir.Path, .Language = "en"});
        const App::JourneyResult r = driver.Run(
            "tap SettingsButton\n"
            "until 한국어 60\n"
            "tap 한국어\n"
            "expect 닫기\n"
            "restart\n"
            "expect 시작\n"
            "expect-not START\n");
        ASSERT_TRUE(r) << r.Describe();
    }
    Engine::SettingsStore settings(dir.Path / "settings.json");
    EXPECT_EQ(settings.GetString("lang"), "ko");
}

TEST(E2EJourneyDriver, TheBotPlaysTheRunAPlayerStartedUntilTheNextStageShows) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    App::JourneyDriver driver({.DataDir = dir.Path});
    const App::JourneyResult r = driver.Run(
        "tap 1 Chapter\n"
        "tap START\n"
        "until Ready 180\n"
        "bot 3000 until STAGE 2\n"
        "expect STAGE 2\n");
    ASSERT_TRUE(r) << r.Describe();
}
