#include "app/ReplayPlayback.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/EngineSetup.h"
#include "app/GameAssembly.h"
#include "app/GameHarness.h"
#include "framework/LoadingManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/host/Application.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/TimeAttackClock.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayTape.h"

namespace Quorvel::App {

namespace {

constexpr double BootStep = 1.0 / 60.0;
/// Frames allowed to boot to the main scene, and frames past the recorded end before playback gives up.
constexpr int BootFrames = 3000;
constexpr std::uint64_t SlackFrames = 600;

/// The recorded frame lengths in order; 1/60 s past their end.
class Timeline {
public:
    explicit Timeline(const ReplayRecord& record) : spans(record.Frames) {}
    double Next() {
        while (span < spans.size() && used >= spans[span].Count) {
            ++span;
            used = 0;
        }
        if (span >= spans.size()) return BootStep;
        ++used;
        return spans[span].Seconds;
    }

private:
    const std::vector<ReplayFrameSpan>& spans;
    std::size_t span = 0;
    std::uint32_t used = 0;
};

/// Removes the temporary data directory and points the game back at the default one.
struct DataDirectoryLease {
    std::filesystem::path dir;
    ~DataDirectoryLease() {
        Engine::DataDirectory::ClearOverride();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

ReplayPlaybackResult PlayBack(const ReplayRecord& record, const ReplayPlaybackOptions& options) {
    ReplayPlaybackResult result;
    DataDirectoryLease lease{GameHarness::FreshDataDirectory()};
    if (std::string error; !ReplayLibrary::RestoreSaves(lease.dir, record.Saves, error)) {
        result.Error = fmt::format("the replay's saves cannot be laid out for playback: {}", error);
        return result;
    }
    Engine::DataDirectory::SetOverride(lease.dir);
    Engine::SettingsStore::ResetDefault();
    // A playback stays off the network: nothing it does may reach a service as the player.
    Engine::Reachability::SetOverride(Engine::NetworkReachability::NotReachable);

    Engine::ApplicationOptions ao;
    ao.headless = !options.window;
    ao.nullRenderer = !options.window && options.screenshot.empty();
    ao.virtualClock = true;
    ao.width = record.ScreenWidth;
    ao.height = record.ScreenHeight;
    ao.seed = record.BootSeed;
    ao.title = "Quorvel replay";
    Engine::Application app(ao);
    InstallEngineSystems(app, EngineSetupOptions{.nullAudio = !options.window});
    InstallGame(app);
    if (!app.Initialize()) {
        result.Error = "the game could not start for playback (see the log above)";
        return result;
    }
    AttachEngineSystems(app);
    Engine::Runtime& rt = app.GetRuntime();
    auto* clock = dynamic_cast<Engine::VirtualClock*>(&rt.Clock());
    ReplayTapeState* tape = ReplayTape::Find();
    if (!clock || !tape) {
        result.Error = "the game started without a virtual clock or a replay tape";
        return result;
    }
    BootGame(rt);
    ReplayTape::Load(record);

    if (!rt.RunUntil([&] { return rt.Scenes().ActiveSceneName() == LoadingManager::MainSceneName; }, BootFrames) ||
        !PlayManager::HasInstance()) {
        result.Error = "the main scene did not open for playback";
        return result;
    }
    rt.RunFrames(1);
    // The run starts in the next frame's input, as a tap on the lobby's start button starts it.
    TimeAttackClock::SetTimeAttackMode(record.TimeAttack);
    const int setups = PlayManager::State().SetupCount;
    tape->PendingStart = true;

    Timeline timeline(record);
    const std::uint64_t limit = record.FrameCount() + SlackFrames;
    std::uint64_t runFrames = 0;
    auto next = std::chrono::steady_clock::now();
    while (!rt.QuitRequested() && !tape->Finished) {
        const bool inRun = tape->InRun;
        // Until the run starts, frames last as long as its first frame did: the start falls on one of them.
        clock->SetStep(inRun ? timeline.Next() : record.FirstFrameSeconds);
        rt.RunFrame();
        if (!inRun && !tape->InRun && PlayManager::State().SetupCount == setups && ++runFrames > 120) {
            result.Error = "the recorded run did not start";
            break;
        }
        if (inRun && ++runFrames > limit) {
            result.Error = fmt::format("the run did not end within {} frames of its recorded end", SlackFrames);
            break;
        }
        if (options.window) {
            // A window shows the run at the pace it was played.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(clock->Step()));
            std::this_thread::sleep_until(next);
        }
    }
    if (!options.screenshot.empty()) {
        app.Render().Device().RetainNextFrame();
        rt.RunFrame();
        if (!app.Render().Device().SavePng(options.screenshot) && result.Error.empty())
            result.Error = fmt::format("the picture {} could not be written", options.screenshot);
    }
    result.Finished = tape->Finished;
    result.Outcome = tape->LastOutcome;
    result.Fingerprint = tape->LastFingerprint;
    if (!result.Finished && result.Error.empty()) result.Error = "the playback was closed before the run's end";
    return result;
}

}  // namespace Quorvel::App
