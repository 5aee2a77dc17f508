/*
 * Runs the daily chest's clock: once the time check succeeds it decides between runs still to
 * play, reward ready and reward already taken, and in the last two cases ticks each second until
 * local midnight has passed. Outcomes go out as events on the state object, which
 * DailyBoxTimeElement turns into looks.
 */
#include "progression/DailyTimerController.h"

#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "progression/DailyTimerControllerState.h"
#include "state/GameState.h"
#include "time/NIMTimeHandler.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

void DailyTimerController::CheckTime() {
    Handler().Invoke();
}

void DailyTimerController::Start() {
    State().OnTimerEnd.AddListener(this, [this] { OnOwnTimerEnd(); });
}

void DailyTimerController::OnDestroy() {
    timer.Dispose();
}

void DailyTimerController::OnConnecting() {
    // Written before the events, so listeners that read the state see the new value.
    State().State = ETimerState::Connecting;
    State().IsTimerRunning = false;
    State().OnConnectingEvent.Invoke();
    Events().QV.SetAdBoxReady.Invoke(false);
    Events().QV.CheckShopButtonIssue.Invoke();
}

void DailyTimerController::OnFailed() {
    State().State = ETimerState::Failed;
    State().IsTimerRunning = false;
    State().OnFailedEvent.Invoke();
    Events().QV.SetAdBoxReady.Invoke(false);
    Events().QV.CheckShopButtonIssue.Invoke();
}

void DailyTimerController::OnSuccess() {
    State().State = ETimerState::Success;
    // Drops the timer of an earlier check, so two never tick together and the counting branch
    // leaves none running.
    timer.Dispose();
    const Engine::DateTime now = WorldTimeAPIReciever::Local();
    if (PlayDataManager::GetTodayPlayCount(now) < Library::PlayCountToUnlockDailyBox) {
        State().OnCounting.Invoke();
        return;
    }
    tomorrow = now.Date().AddDays(1);
    // Raised before the outcome and the first tick, so listeners can set their own end time first.
    State().OnTimerStart.Invoke();
    State().IsTimerRunning = true;
    // Compared with today's midnight: a box taken at 23:50 yesterday is rewardable again, one
    // taken at 00:10 today means waiting.
    if (PlayDataManager::LastDailyBox() < now.Date()) {
        State().OnRewardable.Invoke();
    } else {
        State().OnWaiting.Invoke();
    }
    timer = Every(
        1.0,
        [this] {
            State().OnTimerUpdate.Invoke();
            // OnOwnTimerEnd disposes the timer in answer to this event, so later ticks do not
            // raise it again.
            if (ValidTime() > tomorrow) State().OnTimerEnd.Invoke();
        },
        Engine::TimeKind::Real);
}

void DailyTimerController::OnOwnTimerEnd() {
    timer.Dispose();
    State().IsTimerRunning = false;
    Events().QV.CheckShopButtonIssue.Invoke();
}

DailyTimerControllerState& DailyTimerController::State() {
    return CurrentPart<DailyTimerControllerState>();
}

}  // namespace Quorvel
