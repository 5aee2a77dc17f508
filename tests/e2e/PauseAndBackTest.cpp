// Leaving a run and the back key, on the real game through taps and key
// presses: the pause button and the pause popup's give-up, and the back key
// in every view (pause and resume in play, close the top popup, leave the
// menu views, the quit popup only in the lobby).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlayerTaps.h"
#include "app/GameHarness.h"
#include "ball/MainBall.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/ui/UIFlow.h"
#include "play/PlayManager.h"

using namespace Quorvel;

namespace {

Engine::UIFlow& Flow() {
    return Engine::UIFlow::Current();
}

bool Settled(std::string_view view) {
    return Flow().IsViewShown(view) && !Flow().IsTransitioning(view);
}

void BootToLobby(App::GameHarness& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Runtime().Scenes().ActiveSceneName() == "Game"; }, 6 * 60));
    ASSERT_TRUE(game.RunUntil([] { return Settled("Lobby"); }, 120));
}

bool StageIsLive(App::GameHarness& game) {
    return game.RunUntil([] { return PlayManager::HasInstance() && PlayManager::Instance()->DuringStage; }, 20 * 60);
}

/// A data directory of a player who has read every guide (and so is not sent into the tutorial).
std::filesystem::path ReturningPlayersDir() {
    const auto dir = std::filesystem::temp_directory_path() / ("quorvel-returning-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"tutorial": "[1,2,3,4]"})";
    return dir;
}

}  // namespace

TEST(E2EPauseAndBack, GivingUpFromThePausePopupLandsInTheLobbyWithItsButtonsWorking) {
    App::GameHarness game;
    ASSERT_TRUE(game.RunUntil([&] { return game.Runtime().Scenes().ActiveSceneName() == "Game"; }, 6 * 60));
    // A fresh save goes straight into the tutorial; its first guide is read through.
    ASSERT_TRUE(StageIsLive(game));
    ASSERT_TRUE(game.RunUntil([] { return Flow().IsPopupShown("Tuto1Popup"); }, 120));
    ASSERT_TRUE(PlayerTaps::TapLabel(game, "Next"));
    ASSERT_TRUE(PlayerTaps::TapLabel(game, "Next"));
    ASSERT_TRUE(PlayerTaps::TapLabel(game, "Got it!"));
    ASSERT_TRUE(game.RunUntil([] { return !Flow().IsPopupShown("Tuto1Popup") && !Flow().IsTransitioning("Tuto1Popup"); },
                              60));

    ASSERT_TRUE(PlayerTaps::TapNamed(game, "PauseButton")) << "the pause button shows during play";
    ASSERT_TRUE(game.RunUntil([] { return Flow().IsPopupShown("PausePopup"); }, 30));
    EXPECT_TRUE(PlayManager::OnPause);
    game.RunFrames(20);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the field stands still behind the pause popup";

    ASSERT_TRUE(PlayerTaps::TapLabel(game, "Give up"));
    ASSERT_TRUE(game.RunUntil([] { return Settled("Lobby"); }, 120)) << "give up goes to the lobby";
    game.RunFrames(20);
    EXPECT_FALSE(Flow().IsViewShown("Play"));
    EXPECT_FALSE(Flow().IsPopupShown("PausePopup"));
    EXPECT_FALSE(PlayManager::Instance()->DuringStage);
    EXPECT_FALSE(PlayManager::OnPause);
    EXPECT_EQ(MainBall::Live(), nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the game's time runs again";

    // The lobby answers: its start button begins a new run.
    const int setups = PlayManager::SetupCount;
    ASSERT_TRUE(PlayerTaps::TapLabel(game, "START"));
    ASSERT_TRUE(StageIsLive(game));
    EXPECT_EQ(PlayManager::SetupCount, setups + 1);
    EXPECT_NE(MainBall::Live(), nullptr);
}

TEST(E2EPauseAndBack, TheBackKeyClosesTheTopPopupLeavesMenusPausesAndAsksToQuitOnlyInTheLobby) {
    const std::filesystem::path dataDir = ReturningPlayersDir();
    {
        App::GameHarness game({.dataDir = dataDir});
        BootToLobby(game);

        // The lobby: the quit popup, and the back key closes it again.
        PlayerTaps::PressBack(game);
        EXPECT_TRUE(Flow().IsPopupShown("QuitPopup"));
        game.RunFrames(20);
        PlayerTaps::PressBack(game);
        EXPECT_FALSE(Flow().IsPopupShown("QuitPopup"));
        game.RunFrames(20);

        // A popup over the lobby closes; nothing else happens.
        ASSERT_TRUE(PlayerTaps::TapNamed(game, "SettingsButton"));
        ASSERT_TRUE(game.RunUntil([] { return Flow().IsPopupShown("SettingsPopup"); }, 30));
        game.RunFrames(20);
        PlayerTaps::PressBack(game);
        EXPECT_FALSE(Flow().IsPopupShown("SettingsPopup"));
        EXPECT_FALSE(Flow().IsPopupShown("QuitPopup"));
        game.RunFrames(20);

        // The menu views go back to the lobby.
        for (const auto& [label, view] : {std::pair{"Upgrade", "Hyper"}, std::pair{"Shop", "Shop"}}) {
            SCOPED_TRACE(view);
            ASSERT_TRUE(PlayerTaps::TapLabel(game, label));
            ASSERT_TRUE(game.RunUntil([v = view] { return Settled(v); }, 60));
            PlayerTaps::PressBack(game);
            ASSERT_TRUE(game.RunUntil([] { return Settled("Lobby"); }, 60));
            EXPECT_FALSE(Flow().IsViewShown(view));
            EXPECT_FALSE(Flow().IsPopupShown("QuitPopup"));
        }

        // In play: the first press pauses, the second resumes; the quit popup never shows.
        ASSERT_TRUE(PlayerTaps::TapLabel(game, "START"));
        ASSERT_TRUE(StageIsLive(game));
        PlayerTaps::PressBack(game);
        ASSERT_TRUE(game.RunUntil([] { return Flow().IsPopupShown("PausePopup"); }, 30));
        EXPECT_TRUE(PlayManager::OnPause);
        game.RunFrames(20);
        PlayerTaps::PressBack(game);
        ASSERT_TRUE(game.RunUntil([] { return !Flow().IsPopupShown("PausePopup"); }, 30));
        game.RunFrames(20);
        EXPECT_FALSE(PlayManager::OnPause);
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(PlayManager::Instance()->DuringStage);
        EXPECT_FALSE(Flow().IsPopupShown("QuitPopup"));
    }
    std::filesystem::remove_all(dataDir);
}
