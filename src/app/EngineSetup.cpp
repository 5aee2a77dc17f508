#include "app/EngineSetup.h"

#include "app/GameSeamsInstall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/host/ContentPaths.h"
#include "platform/net/HttpSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/ServicesSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "play/PlayParts.h"
#include "state/GameState.h"
#include "ui/MetaParts.h"

namespace Quorvel::App {

void InstallEngineSystems(Engine::Application& app, const EngineSetupOptions& options) {
    app.AddSystemFactory([](Engine::Runtime& rt) { rt.AddSystem<Engine::HttpSystem>(); });
    app.AddSystemFactory([](Engine::Runtime& rt) { rt.AddSystem<Engine::ServicesSystem>(); });
    app.AddSystemFactory([](Engine::Runtime& rt) {
        const std::string path = Engine::ContentPath("physics.json").string();
        rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(path));
    });
    app.AddSystemFactory([](Engine::Runtime& rt) { rt.AddSystem<Engine::TweenSystem>(); });
    app.AddSystemFactory([](Engine::Runtime& rt) { rt.AddSystem<Engine::UISystem>(); });
    const bool nullAudio = options.nullAudio;
    app.AddSystemFactory([nullAudio](Engine::Runtime& rt) {
        rt.AddSystem<Engine::AudioSystem>(nullAudio ? Engine::AudioOutput::Null : Engine::AudioOutput::Device);
    });
}

void InstallGame(Engine::Application& app) {
    app.AddSystemFactory([](Engine::Runtime& rt) {
        GameState& state = InstallGameState(rt);
        InstallPlayParts(state);
        InstallMetaParts(state);
        InstallGameSeams(state);
    });
}

void AttachEngineSystems(Engine::Application& app) {
    if (Engine::UISystem* ui = Engine::UISystem::Of(app.GetRuntime())) ui->AttachTo(app.Render());
}

}  // namespace Quorvel::App
