// The boot audit on the real game: every seam and hook the rules call and
// every name the UI flow graph uses has its owner once the main scene is up,
// and every button answers a tap with a sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BootAuditor.h"
#include "app/ButtonSoundAudit.h"
#include "app/GameHarness.h"
#include "app/HookAudit.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFlow.h"
#include "play/IRunPopups.h"
#include "state/GameState.h"
#include "ui/ILobbyProgress.h"

using namespace Quorvel;

namespace {

std::string Lines(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += "\n  " + item;
    return out;
}

void BootToMainScene(App::GameHarness& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Runtime().Scenes().ActiveSceneName() == "Game"; }, 6 * 60));
    game.RunFrames(3);
}

}  // namespace

TEST(E2EBootAudit, TheBootedGameLeavesNoSeamHookBindingViewOrPopupUnwired) {
    App::GameHarness game;
    BootToMainScene(game);
    const std::vector<std::string> missing = App::FindMissingWiring(Engine::UIFlow::Current());
    EXPECT_TRUE(missing.empty()) << "not wired:" << Lines(missing);
    const std::vector<std::string> silent = App::FindSilentButtons(game.Runtime().GetScene());
    EXPECT_TRUE(silent.empty()) << "silent:" << Lines(silent);
    auto* auditor = game.Runtime().GetScene().FindObjectOfType<App::BootAuditor>(true);
    ASSERT_NE(auditor, nullptr) << "the main scene carries the boot audit";
    EXPECT_TRUE(auditor->Ran());
    EXPECT_TRUE(auditor->Passed());
    EXPECT_FALSE(game.Runtime().QuitRequested());
}

TEST(E2EBootAudit, AMissingSeamOrBindingIsNamedAndStopsTheGameWithAFailure) {
    App::GameHarness game;
    ASSERT_TRUE(game.RunUntil([&] { return game.Runtime().Scenes().ActiveSceneName() == "Game"; }, 6 * 60));
    // Taken away after the scene is built and before the audit's first look.
    GameState::Current().Seams.Uninstall<IRunPopups>();
    GameState::Current().Seams.Uninstall<ILobbyProgress>();
    Engine::UIFlow::Current().Unbind("LobbyManager.Run");
    // A button made without its click: a player would take it for a dead control.
    game.Runtime().GetScene().CreateObject("SilentButton").AddComponent<Engine::Button>();
    Engine::LogCapture log;
    game.RunFrames(3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "seam ILobbyProgress")) << "the refusal names the seam";
    const std::vector<std::string> silent = App::FindSilentButtons(game.Runtime().GetScene());
    EXPECT_EQ(silent, std::vector<std::string>{"button SilentButton"});
    const std::vector<std::string> missing = App::FindMissingWiring(Engine::UIFlow::Current());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "seam IRunPopups"), missing.end()) << Lines(missing);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "seam ILobbyProgress"), missing.end()) << Lines(missing);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "binding LobbyManager.Run"), missing.end()) << Lines(missing);
    EXPECT_TRUE(game.Runtime().QuitRequested());
    EXPECT_EQ(game.Runtime().ExitCode(), App::BootAuditor::FailureExitCode);
}
