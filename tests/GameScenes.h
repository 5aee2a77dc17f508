#pragma once
// Brings a booted game to the screens that the picture tests and the
// benchmarks look at: the lobby of a returning player, one stage layout in
// play, and the lobby's quit popup. Everything goes through what a player or
// the stage tester would use; nothing here changes the game's rules.

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "SeamFakes.h"
#include "app/GameHarness.h"
#include "events/UIFlowMessage.h"
#include "framework/ITrustedClockGate.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputTypes.h"
#include "platform/ui/UIFlow.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/StageManager.h"
#include "stage/TestManager.h"

namespace Quorvel::Testing {

/// The stage whose physics costs most of the shipped content. `quorvel content check` ranks the layouts by
/// the bodies they place: ST_6_1_10 places a few more (52 against 49), but a bare Box2D step of this stage's
/// world costs about three times as much, since its bodies touch far more.
inline constexpr const char* HeaviestStage = "ST_6_2_B";

/// A fresh data directory of a player who has read every guide, so the game opens on the lobby.
inline std::filesystem::path ReturningPlayerDirectory() {
    const std::filesystem::path dir = App::GameHarness::FreshDataDirectory();
    std::ofstream(dir / "settings.json") << R"({"tutorial": "[1,2,3,4]"})";
    return dir;
}

inline bool ViewSettled(std::string_view view) {
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    return flow.IsViewShown(view) && !flow.IsTransitioning(view);
}

/// Runs the loading screen until the main scene is up and its lobby has settled. The trusted time is
/// reported valid from the second frame, so the loading screen lets go as soon as the main scene is
/// prepared, whatever its time limit: what follows does not depend on how long loading waits offline.
inline bool BootToLobby(App::GameHarness& game) {
    Engine::Runtime& rt = game.Runtime();
    game.RunFrames(1);
    struct TrustedNow final : ITrustedClockGate {
        bool TrustedTimeIsValid() override { return true; }
    };
    InstallFake<ITrustedClockGate, TrustedNow>();
    if (!game.RunUntil([&] { return rt.Scenes().ActiveSceneName() == "Game"; }, 6 * 60)) return false;
    return game.RunUntil([] { return ViewSettled("Lobby"); }, 240);
}

/// From the lobby: the stage tester switches on the test stage with `stage` and a run of its chapter starts
/// as the lobby's start button starts one. False when no chapter lists the stage or the run did not start.
inline bool OpenStage(App::GameHarness& game, const std::string& stage) {
    const ChapterStageDataLibrary* library = StageManager::ChapterLibrary();
    const auto place = library ? TestManager::FindStage(*library, stage) : std::nullopt;
    if (!place) return false;
    TestManager::Ensure(game.Runtime().GetScene()).UseTestStage(place->Layout);
    StageManager::UpdateStartChapter(place->Chapter->Chapter);
    const int setups = PlayManager::State().SetupCount;
    game.Send(std::string(UIFlowMessage::StartGameFromLobby));
    game.RunFrames(2);
    if (PlayManager::State().SetupCount == setups) PlayManager::Instance()->Setup();
    return game.RunUntil([] { return PlayManager::HasInstance() && PlayManager::Instance()->DuringStage; }, 20 * 60);
}

/// From the lobby: the back key asks whether to quit.
inline bool OpenQuitPopup(App::GameHarness& game) {
    game.Key(Engine::Key::Escape, true);
    game.RunFrames(1);
    game.Key(Engine::Key::Escape, false);
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    return game.RunUntil([&] { return flow.IsPopupShown("QuitPopup") && !flow.IsTransitioning("QuitPopup"); }, 120);
}

}  // namespace Quorvel::Testing
