// The whole game's frame, each figure printed beside its goal:
//   HeadlessFps        frames per second of the heaviest stage on the null renderer (the bot plays)
//   SoftwareFrame      a frame of the lobby and of the heaviest stage drawn by the software renderer at 720x1480
//   GameStepVsRaw      the game's whole fixed step on the heaviest stage against a bare Box2D step of a copy of
//                      the same bodies
//   AllocationsPerFrame  heap allocations of a steady frame of the heaviest stage (the whole game)
// The bot's own work between frames is never timed (see FrameTimer.h).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "FrameTimer.h"
#include "GameScenes.h"
#include "RawWorldCopy.h"
#include "app/Bot.h"
#include "app/GameHarness.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "stage/TestManager.h"

// ---- Allocation counting: every operator new of the process goes through here (malloc and free
// underneath, which GCC cannot see through once new and delete are replaced).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<bool> countAllocations{false};
std::atomic<std::int64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace Quorvel;
using Bench::FrameTimer;

constexpr double HeadlessFpsGoal = 8000.0;
constexpr double SoftwareFrameGoalMs = 8.0;
/// The game's whole fixed step against a bare Box2D step of the same bodies, over a whole stage.
constexpr double GameStepRatioGoal = 1.5;
/// A steady frame allocates nothing.
constexpr double AllocationsPerFrameGoal = 0.0;

/// A booted game on the heaviest stage (or the lobby), with a frame timer after every system.
struct Session {
    std::filesystem::path dir = Testing::ReturningPlayerDirectory();
    std::unique_ptr<App::GameHarness> game;
    std::unique_ptr<App::Bot> bot;
    FrameTimer* timer = nullptr;
    bool ready = false;

    Session(bool offscreen, bool stage) {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        game = std::make_unique<App::GameHarness>(App::GameHarnessOptions{.dataDir = dir, .offscreen = offscreen});
        if (!game->Started() || !Testing::BootToLobby(*game)) return;
        if (stage) {
            if (!Testing::OpenStage(*game, Testing::HeaviestStage)) return;
            // The bench measures play, not the end of a run: the ball comes back and the clock never runs out.
            TestManager& tester = TestManager::Ensure(game->Runtime().GetScene());
            tester.INFINITE_BALL_RESPAWN = true;
            tester.INFINITE_PLAYTIME = true;
            bot = std::make_unique<App::Bot>(*game);
        }
        timer = &game->Runtime().AddSystem<FrameTimer>();
        ready = true;
    }
    ~Session() {
        if (bot) bot->ReleaseKeys();
        bot.reset();
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Frame() {
        if (bot) {
            bot->PlayFrame();
        } else {
            game->RunFrames(1);
        }
    }
};

/// The frames measured per repetition: from the drop of the ball to late in the stage.
constexpr int WarmFrames = 120;
constexpr int MeasuredFrames = 2400;

void BM_HeadlessFps(benchmark::State& state) {
    Session s(false, true);
    if (!s.ready) {
        state.SkipWithError("the game did not reach the heaviest stage");
        return;
    }
    for (int i = 0; i < WarmFrames; ++i) s.Frame();
    for (auto _ : state) {
        s.timer->Reset();
        while (s.timer->frames < MeasuredFrames) s.Frame();
        state.SetIterationTime(s.timer->frameSeconds);
    }
    state.counters["fps"] = static_cast<double>(s.timer->frames) / s.timer->frameSeconds;
    state.counters["fps_goal"] = HeadlessFpsGoal;
    state.counters["us_per_frame"] = s.timer->frameSeconds / static_cast<double>(s.timer->frames) * 1e6;
}
BENCHMARK(BM_HeadlessFps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void SoftwareFrame(benchmark::State& state, bool stage) {
    Session s(true, stage);
    if (!s.ready) {
        state.SkipWithError("the game did not reach the screen");
        return;
    }
    for (int i = 0; i < WarmFrames; ++i) s.Frame();
    constexpr int frames = 300;
    auto* device = dynamic_cast<Engine::SdlRenderDevice*>(&Engine::RenderSystem::Of(s.game->Runtime())->Device());
    double redrawn = 0.0;
    for (auto _ : state) {
        s.timer->Reset();
        redrawn = 0.0;
        while (s.timer->frames < frames) {
            const std::int64_t before = s.timer->frames;
            s.Frame();
            if (device && s.timer->frames > before) redrawn += device->LastRedrawShare();
        }
        state.SetIterationTime(s.timer->frameSeconds);
    }
    state.counters["redrawn_share"] = redrawn / frames;
    const double n = static_cast<double>(s.timer->frames);
    state.counters["frame_ms"] = s.timer->frameSeconds / n * 1e3;
    state.counters["render_ms"] = s.timer->renderSeconds / n * 1e3;
    state.counters["frame_ms_goal"] = SoftwareFrameGoalMs;
}
void BM_SoftwareFrameLobby(benchmark::State& state) {
    SoftwareFrame(state, false);
}
void BM_SoftwareFrameHeaviestStage(benchmark::State& state) {
    SoftwareFrame(state, true);
}
BENCHMARK(BM_SoftwareFrameLobby)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrameHeaviestStage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GameStepVsRaw(benchmark::State& state) {
    Session s(false, true);
    if (!s.ready) {
        state.SkipWithError("the game did not reach the heaviest stage");
        return;
    }
    for (int i = 0; i < WarmFrames; ++i) s.Frame();
    Engine::PhysicsWorld& physics = Engine::PhysicsSystem::Of(s.game->Runtime())->World();
    double rawSeconds = 0.0, gameSeconds = 0.0, earlyRatio = 0.0, lateRatio = 0.0;
    std::int64_t steps = 0;
    int bodies = 0;
    for (auto _ : state) {
        // Blocks of 120 frames: the game's fixed steps, then as many bare steps of a snapshot taken at the
        // block's start. `bodies` is the most any block started with (enemies fall as the bot plays).
        rawSeconds = gameSeconds = 0.0;
        steps = 0;
        for (int block = 0; block < MeasuredFrames / 120; ++block) {
            Bench::RawWorldCopy raw(physics.World(), &physics);
            bodies = std::max(bodies, raw.Bodies());
            s.timer->Reset();
            for (int i = 0; i < 120; ++i) s.Frame();
            const std::int64_t n = s.timer->fixedSteps;
            const auto t0 = FrameTimer::Clock::now();
            for (std::int64_t i = 0; i < n; ++i) raw.Step(0.02f);
            const double r = std::chrono::duration<double>(FrameTimer::Clock::now() - t0).count();
            rawSeconds += r;
            gameSeconds += s.timer->fixedSeconds;
            steps += n;
            const double ratio = r > 0.0 ? s.timer->fixedSeconds / r : 0.0;
            if (block == 0) earlyRatio = ratio;
            lateRatio = ratio;
        }
        state.SetIterationTime(gameSeconds);
    }
    state.counters["game_step_us"] = gameSeconds / static_cast<double>(steps) * 1e6;
    state.counters["raw_step_us"] = rawSeconds / static_cast<double>(steps) * 1e6;
    state.counters["ratio"] = rawSeconds > 0.0 ? gameSeconds / rawSeconds : 0.0;
    state.counters["ratio_early"] = earlyRatio;
    state.counters["ratio_late"] = lateRatio;
    state.counters["ratio_goal"] = GameStepRatioGoal;
    state.counters["bodies"] = bodies;
}
BENCHMARK(BM_GameStepVsRaw)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AllocationsPerFrame(benchmark::State& state) {
    Session s(false, true);
    if (!s.ready) {
        state.SkipWithError("the game did not reach the heaviest stage");
        return;
    }
    for (int i = 0; i < WarmFrames; ++i) s.Frame();
    s.timer->onFrameStart = [] { countAllocations = true; };
    s.timer->onFrameEnd = [] { countAllocations = false; };
    for (auto _ : state) {
        allocations = 0;
        s.timer->Reset();
        while (s.timer->frames < MeasuredFrames) s.Frame();
        state.SetIterationTime(s.timer->frameSeconds);
    }
    s.timer->onFrameStart = s.timer->onFrameEnd = nullptr;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(s.timer->frames);
    state.counters["allocs_per_frame_goal"] = AllocationsPerFrameGoal;
}
BENCHMARK(BM_AllocationsPerFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
