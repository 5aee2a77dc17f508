/*
 * Runs a countdown as a routine that is steered by the timer events. SetTimer loads a limit and
 * leaves the clock stopped; RunTimer and ResumeTimer share one handler that starts the routine,
 * and PauseTimer stops it while RestTime keeps its value. Each tick passes through Refresh, which
 * updates the display and then lets Announce play the sounds for the last seconds. OnTimerEnd is
 * raised when the time is used up.
 */
#include "play/TimerController.h"

#include <algorithm>

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/TimerEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "play/RunSeams.h"
#include "play/TimerElement.h"
#include "types/EClip.h"

namespace Quorvel {

namespace {
constexpr double TickSeconds = 0.02;
constexpr float TickJitter = 0.005f;
}  // namespace

void TimerController::Awake() {
    Events().Timer.SetTimer.AddListener(this, &TimerController::OnSetTimer);
    Events().Timer.RunTimer.AddListener(this, &TimerController::OnRunTimer);
    Events().Timer.PauseTimer.AddListener(this, &TimerController::OnPauseTimer);
    Events().Timer.ResumeTimer.AddListener(this, &TimerController::OnRunTimer);
}

void TimerController::OnDestroy() {
    Events().Timer.SetTimer.RemoveListener(this, &TimerController::OnSetTimer);
    Events().Timer.RunTimer.RemoveListener(this, &TimerController::OnRunTimer);
    Events().Timer.PauseTimer.RemoveListener(this, &TimerController::OnPauseTimer);
    Events().Timer.ResumeTimer.RemoveListener(this, &TimerController::OnRunTimer);
}

void TimerController::StopTimer() {
    StopRoutine(running);
}

// MaxTime and RestTime must be set before Refresh, which derives the fraction from them. Priming
// sec with the limit's own seconds keeps this first Refresh silent: a limit of 8 s makes no sound
// until the clock moves.
void TimerController::OnSetTimer(Engine::TimeSpan limit) {
    StopTimer();
    MaxTime = RestTime = limit;
    response = false;
    sec = limit.Seconds();
    Refresh(limit);
}

// A second request while the routine runs is ignored; otherwise two routines would drain the same
// RestTime. Nothing starts without an active display.
void TimerController::OnRunTimer() {
    TimerElement* display = TimerDisplay.Get();
    if (!display || !display->Owner().ActiveInHierarchy() || running.IsRunning()) return;
    running = StartRoutine(CountDownSequence());
}

void TimerController::OnPauseTimer() {
    StopTimer();
}

Engine::Routine TimerController::CountDownSequence() {
    while (RestTime > Engine::TimeSpan::Zero()) {
        const float jitter = Engine::Runtime::Current().Rng().Range(-TickJitter, TickJitter);
        Engine::TimeSpan step = Engine::TimeSpan::FromSeconds((TickSeconds + jitter) * focusTimeScaler);
        // Limits the last step to what is left, so RestTime lands exactly on zero and the attack
        // clock is never given more time than the stage had.
        step = std::min(step, RestTime);
        spendTime = step;
        RestTime -= step;
        Refresh(RestTime);
        if (PlayRun().IsTimeAttackRun()) Events().QV.AddTimeOnAttackMode.Invoke(step);
        co_await Engine::Wait::RealSeconds(TickSeconds);
    }
    Events().Audio.PlayUI.Invoke(EClip::SFX_TimerCountdown);
    Refresh(Engine::TimeSpan::Zero());
    // Cleared before the event, so a listener of OnTimerEnd that sets and runs the timer again is
    // not turned away by the running check.
    running.Reset();
    Events().Timer.OnTimerEnd.Invoke();
}

void TimerController::Refresh(Engine::TimeSpan t) {
    progress = MaxTime.Ticks() > 0 ? static_cast<float>(RestTime.TotalSeconds() / MaxTime.TotalSeconds()) : 0.0f;
    if (TimerElement* display = TimerDisplay.Get()) display->Refresh(t, progress);
    Announce(t);
}

// Acts once per change of the whole second, and only below one minute. When the second changes,
// sec takes the new value and response is set; the next tick in the same second clears response. A
// change that arrives while response is still set only clears it, and the tick after that
// announces.
void TimerController::Announce(Engine::TimeSpan t) {
    if (t.Minutes() != 0 || t.Hours() != 0 || t.Days() != 0) return;
    const int c = t.Seconds();
    timerSec = c;
    if (c == sec) {
        if (response) response = false;
        return;
    }
    if (!response) {
        sec = c;
        response = true;
        // Whole seconds are cut down, so 14 is first seen when the time falls below 15 s.
        if (c == 14) {
            Events().Audio.PlayUI.Invoke(EClip::SFX_TimerWarning);
        } else if (c <= 8) {
            Events().Audio.PlayUI.Invoke(EClip::SFX_TimerCountdown);
            // Adds one because the second has only just begun: falling below 9 s gives c = 8 and
            // shows 9, and the last second gives c = 0 and shows 1.
            if (CountDown) CountDown(c + 1);
        }
    } else {
        response = false;
    }
}

void TimerController::OnApplicationFocus(bool focused) {
    if (focused) {
        focusTimeScaler = 1.0f;
        return;
    }
    // A zero scale makes each step zero, so the clock holds even when no pause is requested, as
    // under a tutorial popup. Regaining focus only restores the scale; a timer that was paused
    // still needs ResumeTimer.
    focusTimeScaler = 0.0f;
    const bool tutorialShowing = PlayRun().IsTutorialPopupShowing();
    if (running.IsRunning() && !tutorialShowing) PlayRun().RequestPause();
}

}  // namespace Quorvel
