#include "app/GameHarness.h"

#include <atomic>
#include <system_error>

#include "app/EngineSetup.h"
#include "app/GameAssembly.h"
#include "platform/core/Runtime.h"
#include "platform/host/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::App {

std::filesystem::path GameHarness::FreshDataDirectory() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto dir = base / ("quorvel-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directories(dir, ec)) return dir;
    }
    return base / "quorvel-harness";
}

GameHarness::GameHarness(GameHarnessOptions options) {
    ownsDataDir = options.dataDir.empty();
    dataDir = ownsDataDir ? FreshDataDirectory() : options.dataDir;
    offscreen = options.offscreen;
    Engine::DataDirectory::SetOverride(dataDir);
    Engine::SettingsStore::ResetDefault();
    if (!options.network) Engine::Reachability::SetOverride(Engine::NetworkReachability::NotReachable);

    Engine::ApplicationOptions ao;
    ao.headless = true;
    ao.nullRenderer = !options.offscreen;
    ao.width = options.width;
    ao.height = options.height;
    ao.seed = options.seed;
    app = std::make_unique<Engine::Application>(ao);
    InstallEngineSystems(*app, EngineSetupOptions{.nullAudio = true});
    InstallGame(*app);
    // Only an offscreen device can fail to start (logged); the null device always starts.
    started = app->Initialize();
    if (!started) return;
    AttachEngineSystems(*app);
    if (!options.language.empty()) {
        if (Engine::UISystem* ui = Engine::UISystem::Of(app->GetRuntime())) ui->Locale().SetLanguage(options.language);
    }
    if (options.boot) BootGame(app->GetRuntime());
}

GameHarness::~GameHarness() {
    app.reset();
    Engine::Reachability::ClearOverride();
    Engine::DataDirectory::ClearOverride();
    Engine::SettingsStore::ResetDefault();
    if (ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
}

Engine::Runtime& GameHarness::Runtime() { return app->GetRuntime(); }

void GameHarness::RunFrames(int count) { Runtime().RunFrames(count); }

bool GameHarness::RunUntil(const std::function<bool()>& done, int maxFrames) { return Runtime().RunUntil(done, maxFrames); }

void GameHarness::RunSeconds(double gameSeconds) {
    const double end = Runtime().GetTime().gameTime + gameSeconds;
    // Bounded: at a time scale of 0 game time stands still.
    Runtime().RunUntil([&] { return Runtime().GetTime().gameTime + 1e-9 >= end; }, static_cast<int>(gameSeconds * 60 * 100) + 60);
}

void GameHarness::PointerDown(Engine::Vec2 p, int id) {
    Engine::InputSystem::Of(Runtime())->InjectPointer(id, Engine::PointerPhase::Down, p);
}
void GameHarness::PointerMove(Engine::Vec2 p, int id) {
    Engine::InputSystem::Of(Runtime())->InjectPointer(id, Engine::PointerPhase::Move, p);
}
void GameHarness::PointerUp(Engine::Vec2 p, int id) {
    Engine::InputSystem::Of(Runtime())->InjectPointer(id, Engine::PointerPhase::Up, p);
}

void GameHarness::Tap(Engine::Vec2 p) {
    PointerDown(p);
    RunFrames(1);
    PointerUp(p);
    RunFrames(1);
}

void GameHarness::Key(Engine::Key key, bool down) { Engine::InputSystem::Of(Runtime())->InjectKey(key, down); }

void GameHarness::Send(const std::string& message) { Engine::UIFlow::Send(message); }

bool GameHarness::Screenshot(const std::string& path) {
    app->Render().Device().RetainNextFrame();
    RunFrames(1);
    return app->Render().Device().SavePng(path);
}

}  // namespace Quorvel::App
