/*
 * Builds one engine instance and drives it a frame at a time. RunFrame first turns the clock
 * reading into the shared TimeState, which the scheduler and the subscription list read by
 * reference, then runs the fixed steps, the update phases, deferred destruction and rendering. The
 * Time functions at the end read and write the TimeState of whichever Runtime is current, and
 * RunFrame makes its own Runtime current for the length of the frame.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>

namespace Quorvel::Engine {

namespace {
// Not owning. Each Runtime remembers the pointer it replaced and puts it back on destruction, so
// nested Runtimes must be destroyed in reverse order of creation.
Runtime* current = nullptr;
}

Runtime::Runtime(RuntimeOptions options) : rng(options.seed) {
    previous = current;
    current = this;
    clock = options.clock ? std::move(options.clock) : std::make_unique<VirtualClock>();
    device = options.fixedDeviceTime
                 ? std::make_unique<DeviceClock>(*clock, options.deviceUtcNow, options.deviceUtcOffset)
                 : std::make_unique<DeviceClock>(*clock);
    routines = std::make_unique<RoutineScheduler>(time);
    subscriptions = std::make_unique<SubscriptionList>(time);
    scene = std::make_unique<Scene>(*this);
    scenes = std::make_unique<SceneManager>(*scene);
    startClock = lastClock = clock->Now();
}

Runtime::~Runtime() {
    // Components may still talk to systems while they are torn down: scene first.
    routines->StopAll();
    scene.reset();
    systems.clear();
    routines.reset();
    // Restored last, so a Subscription disposed during the teardown above can still find its
    // Runtime.
    current = previous;
}

Runtime& Runtime::Current() {
    assert(current && "Runtime::Current: no Runtime exists; create one first");
    return *current;
}

Runtime* Runtime::CurrentOrNull() { return current; }

// The delta is capped and never negative, but realtime is not capped: with a maximumDeltaTime of
// 0.1, a 2 s stall adds 0.1 to unscaledTime and 2 to realtime.
void Runtime::Advance() {
    clock->BeginFrame();
    const double now = clock->Now();
    const float delta = static_cast<float>(std::min<double>(now - lastClock, time.maximumDeltaTime));
    lastClock = now;
    time.unscaledDeltaTime = std::max(0.0f, delta);
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.unscaledTime += time.unscaledDeltaTime;
    time.gameTime += time.deltaTime;
    time.realtime = now - startClock;
    ++time.frameCount;
}

// Leftover time carries over to the next frame: 0.01 left plus a deltaTime of 0.035 at a step of
// 0.02 runs two steps and leaves 0.005.
void Runtime::RunFixedSteps() {
    if (time.fixedDeltaTime <= 0.0f || time.timeScale <= 0.0f) return;
    time.fixedAccumulator += time.deltaTime;
    // The accumulator holds scaled time; each step simulates fixedDeltaTime of it.
    while (time.fixedAccumulator + 1e-9 >= time.fixedDeltaTime) {
        // Copied because hooks may change fixedDeltaTime during the step; the accumulator, the
        // systems and fixedTime must all use the same amount.
        const float step = time.fixedDeltaTime;
        time.fixedAccumulator -= step;
        time.inFixedStep = true;
        scene->RunPendingStarts();
        scene->FixedUpdate();
        for (auto& s : systems) s.system->OnPhysicsStep(*this, step);
        time.fixedTime += step;
        time.inFixedStep = false;
        routines->ResumeFixedStep();
        // A hook or routine may have set the step to zero, and the loop condition would then hold
        // forever.
        if (time.fixedDeltaTime <= 0.0f) break;
    }
}

void Runtime::RunFrame() {
    Runtime* saved = current;
    current = this;
    Advance();

    for (auto& s : systems) s.system->OnFrameBegin(*this);
    for (auto& s : systems) s.system->OnInput(*this);

    RunFixedSteps();

    scene->RunPendingStarts();
    scene->Update();
    subscriptions->Run(SubscriptionList::Phase::Update);
    routines->ResumeAfterUpdate();
    for (auto& s : systems) s.system->OnAfterUpdate(*this);

    scene->LateUpdate();
    subscriptions->Run(SubscriptionList::Phase::LateUpdate);
    routines->ResumeEndOfFrame();

    scene->FlushDestroyed();
    scenes->ProcessPending();
    // Fraction of a step not yet simulated: 0.005 left of a 0.02 step gives 0.25.
    const float alpha = time.fixedDeltaTime > 0.0f
                            ? static_cast<float>(std::clamp(time.fixedAccumulator / time.fixedDeltaTime, 0.0, 1.0))
                            : 0.0f;
    for (auto& s : systems) s.system->OnBeforeRender(*this, alpha);
    for (auto& s : systems) s.system->OnRender(*this);
    current = saved;
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// The condition is also tested before the first frame, so no frame runs if it already holds, and a
// maxFrames of 0 just tests it once.
bool Runtime::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        RunFrame();
    }
    return done();
}

void Runtime::SetFocus(bool f) {
    if (focused == f) return;
    focused = f;
    scene->BroadcastFocus(f);
}

// ---- Time facade ----------------------------------------------------------

float Time::DeltaTime() {
    const TimeState& t = Runtime::Current().GetTime();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return Runtime::Current().GetTime().unscaledDeltaTime; }
float Time::TimeScale() { return Runtime::Current().GetTime().timeScale; }
// Scaling the step along with deltaTime keeps the number of steps per real second: a base step of
// 0.02 at scale 0.5 becomes 0.01, and a 0.1 s frame still runs five steps. Scale 0 makes both
// zero, and RunFixedSteps returns early.
void Time::SetTimeScale(float scale) {
    TimeState& t = Runtime::Current().GetTime();
    t.timeScale = std::max(0.0f, scale);
    t.fixedDeltaTime = t.baseFixedStep * t.timeScale;
}
float Time::FixedDeltaTime() { return Runtime::Current().GetTime().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { Runtime::Current().GetTime().fixedDeltaTime = std::max(0.0f, seconds); }
double Time::GameTime() { return Runtime::Current().GetTime().gameTime; }
double Time::UnscaledTime() { return Runtime::Current().GetTime().unscaledTime; }
double Time::Realtime() { return Runtime::Current().GetTime().realtime; }
std::uint64_t Time::FrameCount() { return Runtime::Current().GetTime().frameCount; }
int Time::TargetFrameRate() { return Runtime::Current().GetTime().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Runtime::Current().GetTime().targetFrameRate = fps; }

}  // namespace Quorvel::Engine
