// A new player's first session on the whole game, played through the screen
// as a finger would (journeys/first-session.txt): the tutorial's guides read
// by tapping their buttons, the bot working the ball between them, the boss,
// the lobby's last guide and the reward, and the lobby after a restart. What
// the session leaves is read from the data directory's files afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/JourneyDriver.h"
#include "data/ChapterRecord.h"
#include "data/Currency.h"
#include "data/GameSettings.h"
#include "e2e/JourneyFiles.h"
#include "e2e/JourneySaves.h"
#include "platform/storage/SettingsStore.h"

using namespace Quorvel;

namespace {

/// Empty when the chapter card reading `label` is the selected one, the card the lobby's selector holds in its
/// middle; otherwise what the screen shows instead.
std::string SelectedCardIs(App::JourneyDriver& driver, const char* label) {
    std::string error;
    const auto card = driver.Screen().FindControl(label, error);
    if (!card) return error;
    if (std::abs(card->Centre().x - App::JourneyOptions{}.Width / 2.0f) > 2.0f)
        return "the card is not in the selector's middle: " + card->Describe();
    return {};
}

}  // namespace

TEST(E2EFirstSession, TheTutorialReadAndClearedOpensChapter1OnceAndChapter1IsSelectedAfterARestart) {
    Testing::JourneyDataDir dir;
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        App::JourneyResult r = driver.Run(Testing::JourneyFile("first-session.txt"));
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
        EXPECT_EQ(SelectedCardIs(driver, "1 Chapter"), "") << "closing the reward selects chapter 1";

        // The next day: the same data directory, a new start, straight to the lobby.
        r = driver.Run(
            "restart\n"
            "expect START\n"
            "expect-not Tuto1Popup\n"
            "expect-not Tuto4Popup\n"
            "expect-not TutorialCompletePopup\n"
            "expect 800\n"
            "expect 150\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
        EXPECT_EQ(SelectedCardIs(driver, "1 Chapter"), "");
    }

    const auto chapters = Testing::ReadSave<ChapterRecord>(dir.Path, ESaveData::PlayChapter);
    ASSERT_TRUE(chapters);
    EXPECT_EQ(chapters->ListOpened, (std::vector<EChapter>{EChapter::Chapter0, EChapter::Chapter1}));
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 800) << "the reward is granted once, on the start that opened chapter 1";
    EXPECT_EQ(purse->Gem, 150);

    const Engine::SettingsStore settings(dir.Path / "settings.json");
    EXPECT_EQ(GameSettings::Get(GameSettings::SelectedChapter, settings), "Chapter1");
    EXPECT_EQ(GameSettings::GetJson<std::vector<int>>(GameSettings::Tutorial, settings), (std::vector<int>{1, 2, 3, 4}))
        << "every guide was read";
}
