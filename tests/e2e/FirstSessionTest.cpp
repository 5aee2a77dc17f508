// A new player's first session on the real game: the tutorial from the first
// frame, its guides read through by tapping their buttons, the tutorial boss,
// the lobby's last guide and reward, and chapter 1 waiting after a restart.
// The bot works the ball; menus are tapped at their buttons' places.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "PlayerTaps.h"
#include "app/Bot.h"
#include "app/GameHarness.h"
#include "app/GuideReader.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "platform/ui/UIFlow.h"
#include "ui/LobbyManager.h"
#include "ui/StartChapterButton.h"

using namespace Quorvel;

namespace {

std::filesystem::path FreshDataDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / (std::string("quorvel-") + name + "-" +
                                                               std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

TEST(E2EFirstSession, TheTutorialRunsToChapter1AndChapter1IsStillSelectedAfterARestart) {
    const std::filesystem::path dataDir = FreshDataDir("first-session");
    {
        App::GameHarness game({.dataDir = dataDir});
        App::Bot bot(game);
        ASSERT_TRUE(bot.EnsurePlayView());
        auto& reader = game.Runtime().GetScene().CreateObject("GuideReader").AddComponent<App::GuideReader>();

        const App::BotRunResult run = bot.PlayRun(EChapter::Chapter0, 1, 60 * 60 * 10);
        ASSERT_EQ(run.End, "ending") << run.ToJson();
        EXPECT_EQ(run.StagesCleared, 3) << run.ToJson();
        EXPECT_EQ(reader.Read, (std::set<std::string>{"Tuto1Popup", "Tuto2Popup", "Tuto3Popup"}))
            << "each tutorial stage shows its guide once";
        for (int index : {1, 2, 3}) EXPECT_TRUE(PlayDataManager::WatchedTutorial(index)) << index;
        EXPECT_FALSE(RecordManager::IsChapterOpen(EChapter::Chapter1)) << "the boss alone opens nothing yet";
        reader.Owner().Destroy();

        // The boss takes the player back to the lobby, where the last guide waits for its appearance.
        Engine::UIFlow& flow = Engine::UIFlow::Current();
        ASSERT_TRUE(game.RunUntil([&] { return flow.IsPopupShown("Tuto4Popup"); }, 10 * 60));
        EXPECT_TRUE(flow.IsViewShown("Lobby"));
        EXPECT_FALSE(flow.IsViewShown("Play"));
        const int goldBefore = PlayDataManager::Gold();
        const int gemsBefore = PlayDataManager::Gem();
        ASSERT_TRUE(PlayerTaps::TapLabel(game, "Next"));
        ASSERT_TRUE(PlayerTaps::TapLabel(game, "Next"));
        ASSERT_TRUE(PlayerTaps::TapLabel(game, "Got it!"));
        EXPECT_TRUE(PlayDataManager::WatchedTutorial(4));

        ASSERT_TRUE(game.RunUntil([&] { return flow.IsPopupShown("TutorialCompletePopup"); }, 120));
        EXPECT_TRUE(RecordManager::IsChapterOpen(EChapter::Chapter1));
        EXPECT_EQ(PlayDataManager::Gold(), goldBefore + 800);
        EXPECT_EQ(PlayDataManager::Gem(), gemsBefore + 150);
        ASSERT_TRUE(PlayerTaps::TapLabel(game, "OK"));
        ASSERT_TRUE(game.RunUntil([&] { return !flow.IsPopupShown("TutorialCompletePopup"); }, 120));
        game.RunFrames(30);
        EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter1);
        LobbyManager* lobby = LobbyManager::Instance();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->SelectedChapter, EChapter::Chapter1);
        ASSERT_NE(lobby->ButtonOf(EChapter::Chapter1), nullptr);
        EXPECT_FALSE(lobby->ButtonOf(EChapter::Chapter1)->IsLocked()) << "chapter 1's padlock is open";
        EXPECT_EQ(PlayDataManager::Gold(), goldBefore + 800) << "granted once";
    }
    {
        // Next day: the same data directory, a new game.
        App::GameHarness game({.dataDir = dataDir});
        ASSERT_TRUE(game.RunUntil([&] { return game.Runtime().Scenes().ActiveSceneName() == "Game"; }, 6 * 60));
        Engine::UIFlow& flow = Engine::UIFlow::Current();
        ASSERT_TRUE(game.RunUntil([&] { return flow.IsViewShown("Lobby") && !flow.IsTransitioning("Lobby"); }, 120));
        game.RunFrames(60);
        EXPECT_TRUE(flow.IsViewShown("Lobby")) << "a player who finished the tutorial is not sent into it again";
        EXPECT_FALSE(flow.IsViewShown("Play"));
        EXPECT_TRUE(RecordManager::IsChapterOpen(EChapter::Chapter1));
        EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter1);
        EXPECT_EQ(LobbyManager::Instance()->SelectedChapter, EChapter::Chapter1);
        EXPECT_EQ(PlayDataManager::Gold(), 800);
        EXPECT_EQ(PlayDataManager::Gem(), 150);
        EXPECT_FALSE(flow.IsPopupShown("Tuto4Popup"));
        EXPECT_FALSE(flow.IsPopupShown("TutorialCompletePopup"));
    }
    std::filesystem::remove_all(dataDir);
}
