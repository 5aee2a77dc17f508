/*
 * Plays the ready-go signs as one coroutine and brings in the main ball on the way. A node event
 * starts Notice, which takes the signs by ascending Index, waits on Fade for the timed fades, and
 * raises the two ball events when the sign named "Go" comes up. The handle in noticing lets a
 * second start replace the first, and tells others whether the signs are still playing.
 */
#include "play/ReadyGoController.h"

#include <algorithm>

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "types/EClip.h"

namespace Quorvel {

namespace {
// Timings at or below this count as none.
constexpr float MinimumSeconds = 0.01f;
}  // namespace

void ReadyGoController::Awake() {
    Events().Node.OnReadyToStartFirstStage.AddListener(this, &ReadyGoController::OnReadyToStartFirstStage);
}

void ReadyGoController::OnEnable() {
    HideAll();
}

void ReadyGoController::OnDestroy() {
    Events().Node.OnReadyToStartFirstStage.RemoveListener(this, &ReadyGoController::OnReadyToStartFirstStage);
}

void ReadyGoController::HideAll() {
    for (const SignalData& signal : Signal)
        if (Engine::CanvasGroup* sign = signal.Sign.Get()) sign->Owner().SetActive(false);
}

void ReadyGoController::OnReadyToStartFirstStage() {
    // Stopped first, so that two passes never drive the same signs at once.
    StopRoutine(noticing);
    if (!Owner().ActiveInHierarchy()) {
        Engine::Log::Warning("ReadyGo", "The ready-go signs are hidden; the ball is brought in without them.");
        Events().Node.OnCreateMainBall.Invoke();
        Events().Node.OnReadyToDropBall.Invoke();
        return;
    }
    noticing = StartRoutine(Notice());
}

Engine::Routine ReadyGoController::Notice() {
    for (int i = 0; i < static_cast<int>(Signal.size()); ++i) {
        // An Index with no sign is passed over; of two signs with the same Index only the first in
        // the list plays.
        const auto found =
            std::find_if(Signal.begin(), Signal.end(), [i](const SignalData& s) { return s.Index == i; });
        if (found == Signal.end()) continue;
        // A copy, because the coroutine suspends below and the list could change or reallocate
        // meanwhile.
        const SignalData signal = *found;
        if (signal.name == "Go") {
            Events().Node.OnCreateMainBall.Invoke();
            Events().Node.OnReadyToDropBall.Invoke();
        }
        if (signal.Delay > MinimumSeconds) co_await Engine::Wait::Seconds(signal.Delay);
        Engine::CanvasGroup* sign = signal.Sign.Get();
        if (sign) {
            sign->Owner().SetActive(true);
            sign->Alpha = signal.Show > MinimumSeconds ? 0.0f : 1.0f;
        }
        if (signal.name == "Ready") Events().Audio.PlayUI.Invoke(EClip::Event_ReadyGo);
        if (signal.Show > MinimumSeconds) co_await Fade(sign, 0.0f, 1.0f, signal.Show);
        // Looked up afresh after the wait, since the sign may have gone while the routine slept.
        if (Engine::CanvasGroup* s = signal.Sign.Get()) s->Alpha = 1.0f;
        co_await Engine::Wait::Seconds(signal.Still);
        if (signal.Hide > MinimumSeconds) co_await Fade(signal.Sign.Get(), 1.0f, 0.0f, signal.Hide);
        if (Engine::CanvasGroup* s = signal.Sign.Get()) s->Alpha = 0.0f;
    }
    noticing.Reset();
}

// Steps the alpha once a frame but stops short of `to`, since the loop ends when t reaches
// seconds; Notice sets the exact end value afterwards.
Engine::Routine ReadyGoController::Fade(Engine::CanvasGroup* sign, float from, float to, float seconds) {
    Engine::Ref<Engine::CanvasGroup> ref(sign);
    for (float t = 0.0f; t < seconds; t += Engine::Time::DeltaTime()) {
        if (Engine::CanvasGroup* s = ref.Get()) s->Alpha = Engine::Mathf::Lerp(from, to, t / seconds);
        co_await Engine::Wait::NextFrame();
    }
}

}  // namespace Quorvel
