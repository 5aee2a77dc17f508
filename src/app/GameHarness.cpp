/*
 * Builds a complete game without a window by steering the platform layer through static overrides
 * (data directory, settings store, reachability) and then creating an application on top of them.
 * The constructor's order matters: overrides come before the application exists, the device clock
 * is set between Initialize and attaching the systems, and the language is chosen before the boot.
 * The driving methods pass frames and injected input on to that application's runtime. The
 * destructor tears the application down first and lifts the overrides afterwards.
 */
#include "app/GameHarness.h"

#include <atomic>
#include <system_error>

#include <fmt/format.h>

#include "app/EngineSetup.h"
#include "app/GameAssembly.h"
#include "platform/core/Runtime.h"
#include "platform/host/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/HttpSystem.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel::App {

namespace {

// "2031-06-15T03:00:00.000000" (no zone).
std::string IsoWallClock(const Engine::DateTime& t) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.000000", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                       t.Second());
}

// The sign is split off first, so hours and minutes are formatted from a span that is not
// negative: minus 3 h 30 min gives "-03:30", and zero gives "+00:00".
std::string IsoOffset(Engine::TimeSpan offset) {
    const bool negative = offset.Ticks() < 0;
    const Engine::TimeSpan size = negative ? -offset : offset;
    return fmt::format("{}{:02}:{:02}", negative ? '-' : '+', size.Hours(), size.Minutes());
}

// A world-time service that answers `utc` to the address the trusted clock asks.
std::unique_ptr<Engine::HttpClient> AnsweringTimeService(Engine::DateTime utc, Engine::TimeSpan offset) {
    auto client = std::make_unique<Engine::FakeHttpClient>(&Engine::HttpSystem::FrameClock);
    Engine::HttpResponse answer;
    answer.status = 200;
    // Both fields name the same instant, once in UTC and once as local wall time with its offset.
    // For 03:00 UTC and an offset of nine hours, "datetime" reads 12:00:00.000000+09:00. The
    // doubled braces are fmt's escape for the literal braces of the JSON.
    answer.body = fmt::format(R"({{"utc_datetime":"{}+00:00","datetime":"{}{}"}})", IsoWallClock(utc),
                              IsoWallClock(utc + offset), IsoOffset(offset));
    // The address is read from the settings, with the clock's default as fallback, so this has to
    // run after the constructor has redirected the data directory and reset the settings store.
    // Otherwise the answer could be registered under an address the clock does not ask.
    const std::string url = Engine::SettingsStore::Default().GetString(WorldTimeAPIReciever::ServiceUrlKey,
                                                                       WorldTimeAPIReciever::DefaultServiceUrl);
    client->Respond(url, answer, 0.2);
    return client;
}

}  // namespace

// The process id separates harnesses of different processes, and the atomic counter separates
// those within one, even when they are built on several threads.
std::filesystem::path GameHarness::FreshDataDirectory() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto dir = base / ("quorvel-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // create_directories returns true just when it made the directory, so a leftover with the
        // same name is passed over and the next number is tried.
        if (std::filesystem::create_directories(dir, ec)) return dir;
    }
    return base / "quorvel-harness";
}

GameHarness::GameHarness(GameHarnessOptions options) {
    if (options.worldTimeUtc) {
        // A known trusted day: the service answers it and the device clock starts there, in a zero-offset zone.
        if (!options.timeServiceUtc) options.timeServiceUtc = options.worldTimeUtc;
        // A device clock given by the caller wins, together with its own offset; the zone is
        // forced to zero only when the clock is derived from worldTimeUtc.
        if (!options.deviceUtc) {
            options.deviceUtc = options.worldTimeUtc;
            options.deviceUtcOffset = Engine::TimeSpan::Zero();
        }
    }
    ownsDataDir = options.dataDir.empty();
    dataDir = ownsDataDir ? FreshDataDirectory() : options.dataDir;
    offscreen = options.offscreen;
    Engine::DataDirectory::SetOverride(dataDir);
    Engine::SettingsStore::ResetDefault();
    EngineSetupOptions setup{.nullAudio = true, .ads = options.ads};
    // A time service takes precedence over the network option. Without one, network off forces the
    // unreachable state, and network on leaves reachability without an override.
    if (options.timeServiceUtc) {
        // The answering service stands in for the network.
        Engine::Reachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalArea);
        // The unique_ptr sits inside a shared_ptr, so the setup options can still be copied
        // although the client itself has a single owner.
        setup.httpClient = std::make_shared<std::unique_ptr<Engine::HttpClient>>(
            AnsweringTimeService(*options.timeServiceUtc, options.deviceUtcOffset));
    } else if (!options.network) {
        Engine::Reachability::SetOverride(Engine::NetworkReachability::NotReachable);
    }

    Engine::ApplicationOptions ao;
    ao.headless = true;
    ao.nullRenderer = !options.offscreen;
    ao.width = options.width;
    ao.height = options.height;
    ao.seed = options.seed;
    ao.gamepads = options.gamepads;
    app = std::make_unique<Engine::Application>(ao);
    InstallEngineSystems(*app, setup);
    InstallGame(*app);
    // Only an offscreen device can fail to start (logged); the null device always starts.
    started = app->Initialize();
    // An early return leaves the application allocated but without attached systems, clock or
    // game, which is why Started() has to be checked before anything else.
    if (!started) return;
    // Set before the systems attach, so that code reading the device time from there on sees the
    // chosen instant and not the machine's.
    if (options.deviceUtc) {
        app->GetRuntime().Device().SetUtcOffset(options.deviceUtcOffset);
        app->GetRuntime().Device().SetUtcNow(*options.deviceUtc);
    }
    AttachEngineSystems(*app);
    if (!options.language.empty()) {
        if (Engine::UISystem* ui = Engine::UISystem::Of(app->GetRuntime())) ui->Locale().SetLanguage(options.language);
    }
    if (options.boot) BootGame(app->GetRuntime());
}

// The application goes first because its teardown may still use the data directory and settings it
// ran with. The settings store is reset after the directory override is lifted, so it does not
// stay bound to this harness. Removal comes last and takes an error_code, since a destructor must
// not throw.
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

Engine::Runtime& GameHarness::Runtime() {
    return app->GetRuntime();
}

void GameHarness::RunFrames(int count) {
    Runtime().RunFrames(count);
}

bool GameHarness::RunUntil(const std::function<bool()>& done, int maxFrames) {
    return Runtime().RunUntil(done, maxFrames);
}

// Aims at an absolute game time; the small tolerance keeps rounding in the summed frame times from
// costing an extra frame. For 2 seconds the limit is 2 * 60 * 100 + 60 = 12060 frames, and
// reaching it ends the call without a report.
void GameHarness::RunSeconds(double gameSeconds) {
    const double end = Runtime().GetTime().gameTime + gameSeconds;
    // Bounded: at a time scale of 0 game time stands still.
    Runtime().RunUntil([&] { return Runtime().GetTime().gameTime + 1e-9 >= end; },
                       static_cast<int>(gameSeconds * 60 * 100) + 60);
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

// Each edge gets a frame of its own, so the game has handled the release once by the time this
// returns.
void GameHarness::Tap(Engine::Vec2 p) {
    PointerDown(p);
    RunFrames(1);
    PointerUp(p);
    RunFrames(1);
}

void GameHarness::Key(Engine::Key key, bool down) {
    Engine::InputSystem::Of(Runtime())->InjectKey(key, down);
}

void GameHarness::Send(const std::string& message) {
    Engine::UIFlow::Send(message);
}

// The device must be told to keep the frame before that frame is drawn. Taking a picture therefore
// moves the game on by one frame.
bool GameHarness::Screenshot(const std::string& path) {
    app->Render().Device().RetainNextFrame();
    RunFrames(1);
    return app->Render().Device().SavePng(path);
}

}  // namespace Quorvel::App
