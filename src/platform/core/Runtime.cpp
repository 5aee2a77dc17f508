/*
 * Drives an engine frame by frame and answers time queries about it. RunFrame has Advance turn the
 * clock reading into this frame's deltas, lets RunFixedSteps pay accumulated real time out in
 * simulation steps, then runs the per-frame hooks, cleanup and rendering. These stages share one
 * TimeState, which the Time functions reach through the current Runtime, so one must exist before
 * they are called.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>

namespace Quorvel::Engine {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(RuntimeOptions options) : rng(options.seed), bootSeed(options.seed) {
    // The destructor puts this pointer back, so nested Runtimes must be destroyed in reverse order
    // of creation.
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
    current = previous;
}

Runtime& Runtime::Current() {
    assert(current && "Runtime::Current: no Runtime exists; create one first");
    return *current;
}

Runtime* Runtime::CurrentOrNull() {
    return current;
}

void Runtime::Advance() {
    clock->BeginFrame();
    const double now = clock->Now();
    // Caps the delta after a stall: with a maximum of 0.1, a 2 s gap moves unscaled time by 0.1 s
    // and the rest is dropped, while realtime still counts it all.
    const float delta = static_cast<float>(std::min<double>(now - lastClock, time.maximumDeltaTime));
    lastClock = now;
    time.unscaledDeltaTime = std::max(0.0f, delta);
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.unscaledTime += time.unscaledDeltaTime;
    time.gameTime += time.deltaTime;
    time.realtime = now - startClock;
    ++time.frameCount;
}

// Real seconds that one fixed step uses up: 0.01 at scale 0.5 takes 0.02. Zero means no step can
// run.
double TimeState::RealFixedStep() const {
    if (fixedDeltaTime <= 0.0f || timeScale <= 0.0f) return 0.0;
    return timeScale == 1.0f ? static_cast<double>(fixedDeltaTime) : static_cast<double>(fixedDeltaTime) / timeScale;
}

void Runtime::RunFixedSteps() {
    // Returns before accumulating, so time spent paused is not paid back later as a burst of
    // steps.
    if (time.RealFixedStep() <= 0.0) return;
    // The accumulator holds real (unscaled) time and a step is due for every
    // RealFixedStep of it, each simulating fixedDeltaTime of scaled time. Time
    // left over from before a change of the time scale stays real time, so a
    // drop of the scale slows the simulation at once instead of paying the
    // leftover out in many short steps.
    time.fixedAccumulator += time.unscaledDeltaTime;
    // Re-read after each step, because a hook may change the scale. With 0.05 accumulated and a
    // step of 0.02, two steps run and 0.01 stays for later. The 1e-9 keeps rounding from delaying
    // a step that is due.
    for (double real = time.RealFixedStep(); real > 0.0 && time.fixedAccumulator + 1e-9 >= real;
         real = time.RealFixedStep()) {
        const float step = time.fixedDeltaTime;
        time.fixedAccumulator -= real;
        time.inFixedStep = true;
        scene->RunPendingStarts();
        scene->FixedUpdate();
        for (auto& s : systems) s.system->OnPhysicsStep(*this, step);
        time.fixedTime += step;
        time.inFixedStep = false;
        routines->ResumeFixedStep();
    }
}

void Runtime::RunFrame() {
    // Lets a Runtime that is not current run a frame, even inside another's, and hands Current()
    // back afterwards.
    Runtime* saved = current;
    current = this;
    Advance();

    for (auto& s : systems) s.system->OnFrameBegin(*this);
    for (auto& s : systems) s.system->OnInput(*this);
    // Only components that have started: pending Starts keep their place in the first physics step (or
    // before Update), where they see that step's time.
    scene->EarlyUpdate();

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
    const double real = time.RealFixedStep();
    // Share of the next step already accumulated: 0.005 of 0.02 gives 0.25. The clamp covers a
    // remainder just below zero from the 1e-9 tolerance and a step shortened after the loop.
    const float alpha = real > 0.0 ? static_cast<float>(std::clamp(time.fixedAccumulator / real, 0.0, 1.0)) : 0.0f;
    for (auto& s : systems) s.system->OnBeforeRender(*this, alpha);
    for (auto& s : systems) s.system->OnRender(*this);
    current = saved;
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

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
float Time::UnscaledDeltaTime() {
    return Runtime::Current().GetTime().unscaledDeltaTime;
}
float Time::TimeScale() {
    return Runtime::Current().GetTime().timeScale;
}
void Time::SetTimeScale(float scale) {
    TimeState& t = Runtime::Current().GetTime();
    t.timeScale = std::max(0.0f, scale);
    // Scaling the step along with time keeps RealFixedStep at baseFixedStep: 0.02 at scale 0.5
    // gives 0.01, and 0.01 / 0.5 is 0.02 again. Scale zero gives step zero, which halts fixed
    // steps.
    t.fixedDeltaTime = t.baseFixedStep * t.timeScale;
}
float Time::FixedDeltaTime() {
    return Runtime::Current().GetTime().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    Runtime::Current().GetTime().fixedDeltaTime = std::max(0.0f, seconds);
}
double Time::GameTime() {
    return Runtime::Current().GetTime().gameTime;
}
double Time::UnscaledTime() {
    return Runtime::Current().GetTime().unscaledTime;
}
double Time::Realtime() {
    return Runtime::Current().GetTime().realtime;
}
std::uint64_t Time::FrameCount() {
    return Runtime::Current().GetTime().frameCount;
}
int Time::TargetFrameRate() {
    return Runtime::Current().GetTime().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Runtime::Current().GetTime().targetFrameRate = fps;
}

}  // namespace Quorvel::Engine
