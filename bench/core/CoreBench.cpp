// Cost of the object model's per-frame work: component updates and routine
// resumption, on the virtual clock.
#include <benchmark/benchmark.h>

#include "platform/core/Runtime.h"

using namespace Quorvel::Engine;

namespace {
struct Spinner : Component {
    float angle = 0.0f;
    void Update() override {
        angle += 90.0f * Time::DeltaTime();
        GetTransform().SetLocalEulerAngles({0, 0, angle});
    }
};
struct Counter : Component {
    int frames = 0;
    void Update() override { ++frames; }
};
struct Idle : Component {};

Routine Ticker(int* ticks) {
    while (true) {
        ++*ticks;
        co_await Wait::NextFrame();
    }
}
}  // namespace

// One frame of 1,000 objects with three components each (two with Update).
static void BM_UpdateThousandObjects(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 1000; ++i) {
        GameObject& go = rt.GetScene().CreateObject("o");
        go.AddComponent<Spinner>();
        go.AddComponent<Counter>();
        go.AddComponent<Idle>();
    }
    rt.RunFrame();
    for (auto _ : state) rt.RunFrame();
    state.counters["objects"] = 1000;
}
BENCHMARK(BM_UpdateThousandObjects)->Unit(benchmark::kMicrosecond);

// One frame resuming 10,000 routines that each wait one frame.
static void BM_ResumeTenThousandRoutines(benchmark::State& state) {
    Runtime rt;
    int ticks = 0;
    GameObject& go = rt.GetScene().CreateObject("host");
    auto& host = go.AddComponent<Idle>();
    for (int i = 0; i < 10000; ++i) host.StartRoutine(Ticker(&ticks));
    rt.RunFrame();
    for (auto _ : state) rt.RunFrame();
    state.counters["routines"] = static_cast<double>(rt.Routines().Count());
}
BENCHMARK(BM_ResumeTenThousandRoutines)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
