/*
 * Hands the application factories for its engine systems and game state, and later joins the UI to
 * the renderer. A factory does its work when it is called with a runtime, not when it is
 * installed, so the content and data directories it reads must be set by then. The order of the
 * calls here is part of the behaviour: a system that reads another's results is added after it.
 */
#include "app/EngineSetup.h"

#include "app/GameSeamsInstall.h"
#include "content/LeaderboardIds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/host/ContentPaths.h"
#include "platform/net/HttpSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/LocalSocialSdk.h"
#include "platform/services/ServicesSystem.h"
#include "platform/storage/DataDirectory.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UISystem.h"
#include "play/PlayParts.h"
#include "state/GameState.h"
#include "ui/MetaParts.h"

namespace Quorvel::App {

namespace {

// The desktop's games service: a local profile and boards kept in the data directory, with the boards the
// game's configuration names (a high score is better high, a time low).
std::unique_ptr<Engine::GamesService> LocalGames() {
    auto games = std::make_unique<Engine::LocalGamesService>(Engine::DataDirectory::Path() /
                                                             Engine::LocalGamesService::FileName);
    const LeaderboardIds ids = LeaderboardIds::LoadFromContent();
    games->DefineBoard(ids.HighScore, Engine::LeaderboardOrder::HigherIsBetter);
    for (const std::string& id : ids.TimeAttack) games->DefineBoard(id, Engine::LeaderboardOrder::LowerIsBetter);
    return games;
}

std::unique_ptr<Engine::SocialSdk> LocalSocial() {
    return std::make_unique<Engine::LocalSocialSdk>(Engine::DataDirectory::Path() / Engine::LocalSocialSdk::FileName);
}

}  // namespace

void InstallEngineSystems(Engine::Application& app, const EngineSetupOptions& options) {
    // The client has a single owner, so it is moved out of the shared holder into the system. A
    // later runtime finds the holder empty and gets a default HttpSystem, as does a run that
    // supplied no client.
    app.AddSystemFactory([http = options.httpClient](Engine::Runtime& rt) {
        if (http && *http) {
            rt.AddSystem<Engine::HttpSystem>(std::move(*http));
        } else {
            rt.AddSystem<Engine::HttpSystem>();
        }
    });
    // Each runtime gets service objects of its own. LocalGames and LocalSocial build their file
    // paths from the data directory in force when the factory runs.
    app.AddSystemFactory([ads = options.ads](Engine::Runtime& rt) {
        rt.AddSystem<Engine::ServicesSystem>(std::make_unique<Engine::SimulatedRewardedAdService>(ads), LocalGames(),
                                             LocalSocial());
    });
    app.AddSystemFactory([](Engine::Runtime& rt) {
        const std::string path = Engine::ContentPath("physics.json").string();
        rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(path));
    });
    app.AddSystemFactory([](Engine::Runtime& rt) { rt.AddSystem<Engine::TweenSystem>(); });
    app.AddSystemFactory([](Engine::Runtime& rt) { rt.AddSystem<Engine::UISystem>(); });
    // After the UI: it reads the tap targets the UI laid out.
    app.AddSystemFactory([](Engine::Runtime& rt) { rt.AddSystem<Engine::FocusNavigator>(); });
    // Copied to a local so the lambda captures a plain bool and not a reference to options, which
    // may be gone when the factory runs.
    const bool nullAudio = options.nullAudio;
    app.AddSystemFactory([nullAudio](Engine::Runtime& rt) {
        rt.AddSystem<Engine::AudioSystem>(nullAudio ? Engine::AudioOutput::Null : Engine::AudioOutput::Device);
    });
}

void InstallGame(Engine::Application& app) {
    app.AddSystemFactory([](Engine::Runtime& rt) {
        // The state must exist first: the three installers below all work on this same object, the
        // one made for this runtime.
        GameState& state = InstallGameState(rt);
        InstallPlayParts(state);
        InstallMetaParts(state);
        InstallGameSeams(state);
    });
}

void AttachEngineSystems(Engine::Application& app) {
    // The lookup may find no UI system in the runtime; then nothing is attached and the call has
    // no effect.
    if (Engine::UISystem* ui = Engine::UISystem::Of(app.GetRuntime())) ui->AttachTo(app.Render());
}

}  // namespace Quorvel::App
