#include "LobbyTestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/RecordManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFlow.h"
#include "ui/LobbyManager.h"

namespace Quorvel::Testing {

// Boots a real game through the harness and steps it frame by frame, so tests act on the same
// runtime, UI flow and managers the game uses. Construction waits up to 480 frames for a still
// lobby, then notes whether its view is shown. Taps and messages go in through the harness, while
// results are read from the current UIFlow, so those calls need the booted game alive.
LobbyTestGame::LobbyTestGame(std::filesystem::path dataDir, bool offscreen) {
    App::GameHarnessOptions options;
    options.dataDir = std::move(dataDir);
    options.offscreen = offscreen;
    game = std::make_unique<App::GameHarness>(options);
    auto& runtime = game->Runtime();
    // The lobby has been set up and its view stands still: shown, or already left for a run.
    game->RunUntil(
        [&] {
            if (runtime.Scenes().ActiveSceneName() != "Game") return false;
            Engine::UIFlow& flow = Engine::UIFlow::Current();
            return LobbyManager::HasInstance() && LobbyManager::Instance()->IsInitialized() &&
                   !flow.IsTransitioning("Lobby");
        },
        8 * 60);
    game->RunFrames(2);
    lobbyUp = runtime.Scenes().ActiveSceneName() == "Game" && Engine::UIFlow::Current().IsViewShown("Lobby");
}

LobbyTestGame::~LobbyTestGame() {
    game.reset();
}

void LobbyTestGame::Tap(const Engine::RectTransform& element) {
    // The canvas at the root of the element's tree converts its centre to window pixels.
    const Engine::Transform* t = &element.GetTransform();
    while (t->Parent()) t = t->Parent();
    const Engine::Canvas* canvas = t->Owner().GetComponent<Engine::Canvas>();
    // A fatal assertion returns from Tap alone; the calling test records the failure but runs on.
    ASSERT_TRUE(canvas) << "the element is not on a canvas";
    game->Tap(canvas->CanvasToScreen(element.CanvasRect().Center()));
}

int LobbyTestGame::CountSent(std::string_view message) const {
    const auto& history = Engine::UIFlow::Current().History();
    // The whole history is counted, including messages sent during boot, so compare with an
    // earlier count to test one action.
    return static_cast<int>(std::count(history.begin(), history.end(), message));
}

void LobbyTestGame::Settle() {
    game->RunUntil(
        [] {
            Engine::UIFlow& flow = Engine::UIFlow::Current();
            for (const char* name : {"Lobby", "Shop", "Play"}) {
                if (flow.IsTransitioning(name)) return false;
            }
            return true;
        },
        120);
    game->RunFrames(2);
}

bool LobbyTestGame::ReenterLobby() {
    game->Send("TO_SHOP");
    Settle();
    game->Send("BACK_TO_LOBBY");
    Settle();
    return Engine::UIFlow::Current().IsViewShown("Lobby");
}

SharedDataDir::SharedDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-lobby-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern holds the real name only after success; on
    // failure path stays empty.
    if (mkdtemp(pattern.data())) path = pattern;
}

SharedDataDir::~SharedDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void WriteReturningPlayer(const std::filesystem::path& dataDir) {
    // The managers are used while this game lives, and it is destroyed on return, freeing the
    // directory for the next boot.
    LobbyTestGame first(dataDir);
    RecordManager::AddOpenChapter(EChapter::Chapter1);
    RecordManager::Save();
}

}  // namespace Quorvel::Testing
