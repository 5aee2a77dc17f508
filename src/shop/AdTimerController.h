#pragma once
// The advertisement chest's cool-down on the trusted clock. The cool-down
// starts at the last advertisement chest (settings "lastadwatch") and lasts
// Library::AdCoolTime(); every trusted-time success (first run, every enable,
// a regained focus, RunCoolTime) works it out again, so it survives restarts.
// While it runs a one-second ticker notifies OnCoolTimeUpdate and, once it is
// over, OnCoolTimeEnd. Without a trusted time it notifies connecting or failed
// and the chest is not ready.
//
// Its first handler of OnCoolTimeEnd (added when it first runs) ends the
// ticker and raises QVEvent.SetAdBoxReady with whether an advertisement is
// loaded, then QVEvent.CheckShopButtonIssue.

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "time/NIMTimeBase.h"
#include "types/ETimerState.h"

namespace Quorvel {

class AdTimerController : public NIMTimeBase {
public:
    Engine::Event<> OnCoolTimeStart;
    Engine::Event<> OnCoolTimeUpdate;
    Engine::Event<> OnCoolTimeEnd;
    /// The cool-down was already over when the time came.
    Engine::Event<> OnCoolTimeAlreadyEnd;
    Engine::Event<> OnFailedEvent;
    Engine::Event<> OnConnectingEvent;

    ETimerState State = ETimerState::Success;
    bool IsCoolTimeRunning = false;

    /// Asks the trusted clock, which answers with a success, connecting or failed notification.
    void RunCoolTime();

    void Start() override;
    void OnDestroy() override;

protected:
    void OnSuccess() override;
    void OnConnecting() override;
    void OnFailed() override;

private:
    void OnCoolTimeFinish();
    /// Trusted time since the cool-down started is longer than the cool-down.
    bool IsOver();

    Engine::Subscription timer;
};

}  // namespace Quorvel
