/*
 * Owns the tweens and advances them once per frame. The vector holds ownership while the live map
 * finds the same objects by id. Each step turns elapsed time into a position after the delay, then
 * into a loop index and fraction, then into an eased value for apply. Ending a tween marks it dead
 * and unlists it at once, but its memory stays until the end of a frame pass, so callbacks can end
 * tweens that are still in use further up the call stack.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Runtime.h"

namespace Quorvel::Engine {

namespace {
// Process-wide so that a handle from one Runtime never resolves in another.
std::uint64_t nextTweenId = 1;
}  // namespace

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Of(Runtime& runtime) {
    return runtime.GetSystem<TweenSystem>();
}

// Adds the system if the runtime has none, where Of returns null.
TweenSystem& TweenSystem::Current() {
    Runtime& rt = Runtime::Current();
    if (TweenSystem* s = Of(rt)) return *s;
    return rt.AddSystem<TweenSystem>();
}

Tween TweenSystem::Add(std::unique_ptr<TweenCore> core) {
    assert(core && core->apply && "TweenSystem::Add: a tween needs an apply function");
    core->id = nextTweenId++;
    core->createdFrame = Time::FrameCount();
    // Zero loops would make the total duration 0 and the last loop index -1.
    if (core->loops == 0) core->loops = 1;
    const std::uint64_t id = core->id;
    // The raw pointer survives the move and later vector growth, because the core itself stays at
    // its heap address.
    live[id] = core.get();
    tweens.push_back(std::move(core));
    return Tween(id);
}

TweenCore* TweenSystem::Find(std::uint64_t id) const {
    auto it = live.find(id);
    if (it == live.end()) return nullptr;
    TweenCore* c = it->second;
    // A tween whose owner is gone reads as dead at once, although it stays listed until a frame
    // pass kills it.
    return c->dead || c->OwnerLost() ? nullptr : c;
}

void TweenSystem::ApplyPose(TweenCore& core, int loop, float t) {
    // Time is reversed before easing, so odd loops retrace the same curve: OutQuad at t = 0.25 is
    // evaluated at 0.75 and gives 0.9375.
    if (core.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    const float eased = core.curve ? core.curve->Evaluate(t) : EaseEvaluate(core.ease, t);
    core.apply(eased, core.loopType == LoopType::Incremental ? loop : 0);
}

// p is in seconds after the delay. The first call runs begin to capture the start values; started
// is set beforehand so a nested call cannot run it twice.
void TweenSystem::ApplyAt(TweenCore& core, double p) {
    if (!core.started) {
        core.started = true;
        if (core.begin) core.begin();
    }
    const double d = core.duration;
    if (d <= 0.0) {
        ApplyPose(core, core.Infinite() ? 0 : core.loops - 1, 1.0f);
        return;
    }
    // With duration 2 and 3 loops, p = 6 would otherwise give loop 3 at fraction 0, a loop that
    // does not exist. It is shown as loop 2 at its end.
    if (!core.Infinite() && p >= core.TotalDuration()) {
        ApplyPose(core, core.loops - 1, 1.0f);
        return;
    }
    // With duration 2, p = 5 gives loop 2 and fraction 0.5.
    const int loop = static_cast<int>(std::floor(p / d));
    ApplyPose(core, loop, static_cast<float>((p - loop * d) / d));
}

void TweenSystem::Finish(TweenCore& core) {
    // Marked dead before the callback, so a Kill or Complete made from it does nothing and
    // onComplete runs once.
    core.dead = true;
    live.erase(core.id);
    // Moved out: the callback may create tweens or kill others while it runs.
    auto done = std::move(core.onComplete);
    if (done) done();
}

void TweenSystem::Advance(TweenCore& core, float dt) {
    core.elapsed += dt;
    const double p = core.elapsed - core.delay;
    if (p < 0.0) return;
    ApplyAt(core, p);
    // Both apply and onUpdate may end this tween, so it is checked after each; otherwise it could
    // finish twice.
    if (core.dead) return;
    if (core.onUpdate) core.onUpdate();
    if (core.dead) return;
    if (!core.Infinite() && (core.duration <= 0.0f || p >= core.TotalDuration())) Finish(core);
}

void TweenSystem::Kill(TweenCore& core, bool complete) {
    if (core.dead) return;
    if (complete) {
        Complete(core);
        return;
    }
    core.dead = true;
    live.erase(core.id);
}

void TweenSystem::Complete(TweenCore& core) {
    if (core.dead) return;
    // A tween completed during its delay still needs its start values before apply runs.
    if (!core.started) {
        core.started = true;
        if (core.begin) core.begin();
    }
    if (core.Infinite()) {
        const double p = std::max(0.0, core.elapsed - core.delay);
        const int loop = core.duration > 0.0f ? static_cast<int>(std::floor(p / core.duration)) : 0;
        ApplyPose(core, loop, 1.0f);
    } else {
        ApplyPose(core, core.loops - 1, 1.0f);
    }
    // If apply killed the tween, onComplete must not run.
    if (core.dead) return;
    Finish(core);
}

void TweenSystem::Goto(TweenCore& core, float progress) {
    if (core.dead) return;
    progress = std::clamp(progress, 0.0f, 1.0f);
    double p = 0.0;
    if (core.Infinite()) {
        const double done = std::max(0.0, core.elapsed - core.delay);
        const double d = core.duration;
        const double loop = d > 0.0 ? std::floor(done / d) : 0.0;
        // Stays within the current loop: in loop 2 with duration 2, progress 0.25 gives (2 + 0.25)
        // * 2 = 4.5 seconds.
        p = (loop + progress) * d;
    } else {
        p = progress * core.TotalDuration();
    }
    // Skips whatever is left of the delay. Reaching the end here only shows the final pose; the
    // next Advance finishes the tween.
    core.elapsed = core.delay + p;
    ApplyAt(core, p);
}

float TweenSystem::Progress(const TweenCore& core) const {
    const double p = core.elapsed - core.delay;
    if (p <= 0.0 || !core.started) return 0.0f;
    if (core.duration <= 0.0f) return 1.0f;
    if (core.Infinite()) {
        const double d = core.duration;
        return static_cast<float>((p - std::floor(p / d) * d) / d);
    }
    return static_cast<float>(std::min(1.0, p / core.TotalDuration()));
}

int TweenSystem::KillAll(GameObject& owner, bool complete) {
    int n = 0;
    // Index loop: completing may append tweens.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        // Refers to the heap object, so it stays valid when a callback makes the vector grow.
        TweenCore& c = *tweens[i];
        if (c.dead || !c.hasOwner || c.owner.Get() != &owner) continue;
        Kill(c, complete);
        ++n;
    }
    return n;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (const auto& [id, c] : live) {
        // Lost owners are filtered here because their tweens can remain listed until the next
        // frame pass.
        if (!c->dead && !c->OwnerLost()) ++n;
    }
    return n;
}

void TweenSystem::OnAfterUpdate(Runtime& runtime) {
    const TimeState& time = runtime.GetTime();
    // Index loop: callbacks may create tweens, which wait for the next frame.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        TweenCore& c = *tweens[i];
        if (c.dead || c.paused || c.createdFrame >= time.frameCount) continue;
        if (c.OwnerLost()) {
            Kill(c, false);
            continue;
        }
        Advance(c, c.unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Freed only after the loop, which keeps indices and references valid while callbacks run.
    std::erase_if(tweens, [](const std::unique_ptr<TweenCore>& c) { return c->dead; });
}

}  // namespace Quorvel::Engine
