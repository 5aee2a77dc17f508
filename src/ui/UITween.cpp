/*
 * Carries frac between the two ends of a tween and hands it to UpdateTween. Play picks a direction
 * by LoopMode; ToDestination and ToOrigin then start Step as a routine or jump through their
 * Directly versions. Both paths finish alike: last look, callback, hook, then the loop rule, which
 * may start the next leg. The updating handle holds the current routine, so a new move replaces
 * the one before it.
 */
#include "ui/UITween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace Quorvel {

namespace {
constexpr float DirectDuration = 0.01f;
}

void UITween::Awake() {
    if (!TargetIsNotThis || !Target) Target = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
}

void UITween::OnEnable() {
    if (PlayOnEnable) Play();
}

void UITween::OnDisable() {
    Stop();
}

Engine::Transform& UITween::TargetTransform() const {
    return Target ? Target->Owner().GetTransform() : GetTransform();
}

void UITween::Play() {
    switch (LoopMode) {
        case LoopType::Loop:
        case LoopType::Once:
            if (RestartFromOrigin) frac = 0.0f;
            ToDestination();
            break;
        case LoopType::PingPong:
            if (!RestartFromOrigin) {
                frac = 0.0f;
                ToDestination();
            } else if (onReverse) {
                ToOrigin();
            } else {
                ToDestination();
            }
            break;
    }
}

// Cancels a move or a loop leg still waiting for its frame. The progress stays where it was, and a
// cancelled move's onEnd is not run, since Step calls it only on arrival.
void UITween::Stop() {
    StopRoutine(updating);
}

void UITween::ForceProgressValue(float value) {
    frac = Engine::Mathf::Clamp01(value);
    // Lets the first ToDestination or ToOrigin continue from this value instead of resetting it.
    initialized = true;
}

void UITween::Initialize(float startFraction) {
    ForceProgressValue(startFraction);
    UpdateTween(frac);
}

void UITween::ToDestination(Callback onEnd) {
    // A tween with no progress set yet starts from the opposite end: 0 here, 1 in ToOrigin.
    if (!initialized) {
        frac = 0.0f;
        initialized = true;
    }
    onReverse = false;
    if (frac >= 1.0f || Duration < DirectDuration) {
        ToDestinationDirectly(std::move(onEnd));
        frac = 1.0f;
        return;
    }
    Stop();
    // Step divides by this length, and the test above keeps it over zero. With Duration 0.3 and
    // frac 0.5 it is 0.15, so the remaining half takes about 0.075 s.
    updating = StartRoutine(Step(+1, Duration * (1.0f - frac), std::move(onEnd)));
}

void UITween::ToOrigin(Callback onEnd) {
    if (!initialized) {
        frac = 1.0f;
        initialized = true;
    }
    onReverse = true;
    if (frac <= 0.0f || Duration < DirectDuration) {
        ToOriginDirectly(std::move(onEnd));
        frac = 0.0f;
        return;
    }
    Stop();
    updating = StartRoutine(Step(-1, Duration * frac, std::move(onEnd)));
}

void UITween::ToDestinationDirectly(Callback onEnd) {
    Stop();
    frac = 1.0f;
    UpdateTween(frac);
    if (onEnd) onEnd();
    OnDestination();
    LoopAtDestination(true);
    onReverse = false;
}

void UITween::ToOriginDirectly(Callback onEnd) {
    Stop();
    frac = 0.0f;
    UpdateTween(frac);
    if (onEnd) onEnd();
    OnOrigin();
    LoopAtOrigin(true);
    onReverse = false;
}

Engine::Routine UITween::Step(int direction, float length, Callback onEnd) {
    while (frac >= 0.0f && frac <= 1.0f) {
        frac += Engine::Time::DeltaTime() * static_cast<float>(direction) / length;
        UpdateTween(frac);
        if (frac <= 0.0f || frac >= 1.0f) {
            // A frame may overshoot: 0.98 plus 0.05 passes 1.03 to UpdateTween, then frac snaps to
            // 1 and the call after the loop shows the exact end in the same frame.
            frac = direction > 0 ? 1.0f : 0.0f;
            break;
        }
        co_await Engine::Wait::NextFrame();
    }
    UpdateTween(frac);
    if (onEnd) onEnd();
    if (direction > 0) {
        OnDestination();
        LoopAtDestination(false);
    } else {
        OnOrigin();
        LoopAtOrigin(false);
    }
}

void UITween::LoopAtDestination(bool deferred) {
    switch (LoopMode) {
        case LoopType::PingPong:
            StartMove(false, deferred);
            break;
        case LoopType::Loop:
            frac = 0.0f;
            StartMove(true, deferred);
            break;
        case LoopType::Once:
            break;
    }
}

void UITween::LoopAtOrigin(bool deferred) {
    // A Loop tween sent to the origin rests there; its restart comes only from the destination.
    if (LoopMode == LoopType::PingPong) StartMove(true, deferred);
}

void UITween::StartMove(bool toDestination, bool deferred) {
    if (!deferred) {
        toDestination ? ToDestination() : ToOrigin();
        return;
    }
    // A jump can only continue on an active object; a finished or hidden tween just stays.
    if (!Owner().ActiveInHierarchy() || !Enabled()) return;
    updating = StartRoutine(NextFrameThen(toDestination));
}

Engine::Routine UITween::NextFrameThen(bool toDestination) {
    co_await Engine::Wait::NextFrame();
    if (toDestination) {
        ToDestination();
    } else {
        ToOrigin();
    }
}

}  // namespace Quorvel
