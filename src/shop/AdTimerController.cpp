/*
 * Turns the trusted clock's answers into the cool-down's state and events. A success either
 * finishes at once or starts the ticker; connecting and failed clear the running flag and announce
 * the chest as not ready. The badge check always follows SetAdBoxReady, so it sees the new
 * readiness.
 */
#include "shop/AdTimerController.h"

#include "ads/AdsManager.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "time/NIMTimeHandler.h"

namespace Quorvel {

void AdTimerController::RunCoolTime() {
    Handler().Invoke();
}

void AdTimerController::Start() {
    OnCoolTimeEnd.AddListener(this, &AdTimerController::OnCoolTimeFinish);
}

void AdTimerController::OnDestroy() {
    timer.Dispose();
}

void AdTimerController::OnConnecting() {
    State = ETimerState::Connecting;
    IsCoolTimeRunning = false;
    OnConnectingEvent.Invoke();
    Events().QV.SetAdBoxReady.Invoke(false);
    Events().QV.CheckShopButtonIssue.Invoke();
}

void AdTimerController::OnFailed() {
    State = ETimerState::Failed;
    IsCoolTimeRunning = false;
    OnFailedEvent.Invoke();
    Events().QV.SetAdBoxReady.Invoke(false);
    Events().QV.CheckShopButtonIssue.Invoke();
}

// The comparison is strict: an elapsed time exactly equal to the cool-down still counts as
// running.
bool AdTimerController::IsOver() {
    return ValidTime() - PlayDataManager::GetLastAdWatchDateTime() > Library::AdCoolTime();
}

void AdTimerController::OnSuccess() {
    State = ETimerState::Success;
    // A success can arrive while a ticker runs; dropping the old one keeps a single ticker.
    timer.Dispose();
    if (IsOver()) {
        OnCoolTimeFinish();
        OnCoolTimeAlreadyEnd.Invoke();
        return;
    }
    IsCoolTimeRunning = true;
    OnCoolTimeStart.Invoke();
    timer = Every(
        1.0,
        [this] {
            OnCoolTimeUpdate.Invoke();
            // The update comes first, so a display gets its last refresh before the end is
            // announced.
            if (IsOver()) OnCoolTimeEnd.Invoke();
        },
        Engine::TimeKind::Real);
}

void AdTimerController::OnCoolTimeFinish() {
    timer.Dispose();
    IsCoolTimeRunning = false;
    Events().QV.SetAdBoxReady.Invoke(AdsManager::IsAdsReady());
    Events().QV.CheckShopButtonIssue.Invoke();
}

}  // namespace Quorvel
