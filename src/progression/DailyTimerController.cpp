#include "progression/DailyTimerController.h"

#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/QVEvent.h"
#include "time/NIMTimeHandler.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

void DailyTimerController::CheckTime() {
    Handler().Invoke();
}

void DailyTimerController::Start() {
    OnTimerEnd.AddListener(this, [this] { OnOwnTimerEnd(); });
}

void DailyTimerController::OnDestroy() {
    timer.Dispose();
}

void DailyTimerController::OnConnecting() {
    State = ETimerState::Connecting;
    IsTimerRunning = false;
    OnConnectingEvent.Invoke();
    QVEvent::SetAdBoxReady.Invoke(false);
    QVEvent::CheckShopButtonIssue.Invoke();
}

void DailyTimerController::OnFailed() {
    State = ETimerState::Failed;
    IsTimerRunning = false;
    OnFailedEvent.Invoke();
    QVEvent::SetAdBoxReady.Invoke(false);
    QVEvent::CheckShopButtonIssue.Invoke();
}

void DailyTimerController::OnSuccess() {
    State = ETimerState::Success;
    timer.Dispose();
    const Engine::DateTime now = WorldTimeAPIReciever::Local();
    if (PlayDataManager::GetTodayPlayCount(now) < Library::PlayCountToUnlockDailyBox) {
        OnCounting.Invoke();
        return;
    }
    tomorrow = now.Date().AddDays(1);
    OnTimerStart.Invoke();
    IsTimerRunning = true;
    if (PlayDataManager::LastDailyBox() < now.Date()) {
        OnRewardable.Invoke();
    } else {
        OnWaiting.Invoke();
    }
    timer = Every(
        1.0,
        [this] {
            OnTimerUpdate.Invoke();
            if (ValidTime() > tomorrow) OnTimerEnd.Invoke();
        },
        Engine::TimeKind::Real);
}

void DailyTimerController::OnOwnTimerEnd() {
    timer.Dispose();
    IsTimerRunning = false;
    QVEvent::CheckShopButtonIssue.Invoke();
}

}  // namespace Quorvel
