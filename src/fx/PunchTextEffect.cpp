/*
 * Runs the punch as four coroutines that Play starts together: scale and opacity for the base,
 * scale and opacity for the ghost. Each is a chain of Over calls, which feed a progress from 0 to
 * 1 to a lambda frame by frame, with real-time waits in between. The coroutines do not signal each
 * other; the phases of one element line up because both of its coroutines use the same duration
 * fields.
 */
#include "fx/PunchTextEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenSystem.h"

namespace Quorvel {

namespace {
/// A pop's scale with the motion sizes applied: a reduced-motion player sees a gentler one.
float Gentle(float scale) {
    // PunchShare scales the distance from 1, not the scale itself: with a share of 0.5, a scale of
    // 0.2 becomes 0.6 and 3.0 becomes 2.0.
    return 1.0f + (scale - 1.0f) * Engine::TweenSystem::Current().PunchShare;
}
}  // namespace

void PunchTextEffect::SetScale(const Engine::Ref<Engine::Graphic>& g, float scale) {
    if (g) g->Owner().GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void PunchTextEffect::SetAlpha(const Engine::Ref<Engine::Graphic>& g, float alpha) {
    if (!g) return;
    Engine::Color c = g->Tint;
    c.a = alpha;
    g->Tint = c;
}

void PunchTextEffect::SetShown(const Engine::Ref<Engine::Graphic>& g, bool shown) {
    if (!g) return;
    // A graphic on the effect's own object is switched, not its object.
    if (&g->Owner() == &Owner()) {
        g->SetEnabled(shown);
    } else {
        g->Owner().SetActive(shown);
    }
}

bool PunchTextEffect::IsPlaying() const {
    for (const auto& s : sequences) {
        if (s.IsRunning()) return true;
    }
    return false;
}

void PunchTextEffect::StopSequences() {
    for (auto& s : sequences) StopRoutine(s);
}

void PunchTextEffect::Play() {
    Owner().SetActive(true);
    // The old sequences must stop first, or two sets would write the same scales and tints in one
    // frame.
    StopSequences();
    SetShown(Base, true);
    // Stays hidden until GhostScale shows it after GhostDelay.
    SetShown(Ghost, false);
    sequences[0] = StartRoutine(BaseScale());
    sequences[1] = StartRoutine(BaseOpacity());
    sequences[2] = StartRoutine(GhostScale());
    sequences[3] = StartRoutine(GhostOpacity());
}

Engine::Routine PunchTextEffect::Over(float duration, std::function<void(float)> apply) {
    float elapsed = 0.0f;
    while (true) {
        // A duration of zero or less gives 1 at once, so apply still runs once with the end value
        // and no frame passes.
        const float t = duration > 0.0f ? Engine::Mathf::Clamp01(elapsed / duration) : 1.0f;
        apply(t);
        if (t >= 1.0f) break;
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::Time::UnscaledDeltaTime();
    }
}

Engine::Routine PunchTextEffect::BaseScale() {
    const float from = Gentle(FromScale);
    co_await Over(EnlargeDuration,
                  [this, from](float t) { SetScale(Base, Engine::Mathf::Lerp(from, 1.0f, InCurve.Evaluate(t))); });
    co_await Engine::Wait::RealSeconds(Delay);
    co_await Over(HideDuration,
                  [this](float t) { SetScale(Base, Engine::Mathf::Lerp(1.0f, HideScale, InCurve.Evaluate(t))); });
}

Engine::Routine PunchTextEffect::BaseOpacity() {
    co_await Over(EnlargeDuration, [this](float t) { SetAlpha(Base, Engine::Mathf::Lerp(FromAlpha, MainAlpha, t)); });
    co_await Engine::Wait::RealSeconds(Delay);
    co_await Over(HideDuration, [this](float t) { SetAlpha(Base, Engine::Mathf::Lerp(MainAlpha, HideAlpha, t)); });
    if (DeactivateWhenDone()) {
        co_await Engine::Wait::NextFrame();
        // With the defaults the ghost's alpha reaches 0 after about 0.1 + 0.7 = 0.8 seconds and
        // the base ends at about 0.1 + 0.4 + 0.5 = 1.0. A ghost made to last longer than the base
        // would be cut off here.
        Owner().SetActive(false);
    }
}

Engine::Routine PunchTextEffect::GhostScale() {
    co_await Engine::Wait::RealSeconds(GhostDelay);
    SetShown(Ghost, true);
    const float ghostEnd = Gentle(GhostEndScale);
    co_await Over(GhostDuration,
                  [this, ghostEnd](float t) { SetScale(Ghost, Engine::Mathf::Lerp(1.0f, ghostEnd, t)); });
    // Starts from 1 and not from ghostEnd; the jump does not show because GhostOpacity brings the
    // alpha to 0 over the same GhostDuration.
    co_await Over(HideDuration, [this](float t) { SetScale(Ghost, Engine::Mathf::Lerp(1.0f, HideScale, t)); });
}

Engine::Routine PunchTextEffect::GhostOpacity() {
    co_await Engine::Wait::RealSeconds(GhostDelay);
    co_await Over(GhostDuration, [this](float t) { SetAlpha(Ghost, Engine::Mathf::Lerp(GhostAlpha, 0.0f, t)); });
}

}  // namespace Quorvel
