#pragma once
// Works out where the daily chest stands on the trusted clock and tells its
// listeners: no trusted time (connecting or failed), counting runs (fewer than
// PlayCountToUnlockDailyBox finished today), rewardable (not opened today) or
// waiting (opened; counting down to midnight). At midnight it notifies
// OnTimerEnd and the shop re-checks its badge.

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "time/NIMTimeBase.h"
#include "types/ETimerState.h"

namespace Quorvel {

class DailyTimerController : public NIMTimeBase {
public:
    static inline Engine::Event<> OnFailedEvent;
    static inline Engine::Event<> OnConnectingEvent;
    static inline Engine::Event<> OnCounting;
    static inline Engine::Event<> OnRewardable;
    static inline Engine::Event<> OnWaiting;
    static inline Engine::Event<> OnTimerStart;
    static inline Engine::Event<> OnTimerUpdate;
    static inline Engine::Event<> OnTimerEnd;

    static inline Quorvel::ETimerState State = Quorvel::ETimerState::Connecting;
    static inline bool IsTimerRunning = false;

    /// Asks the time handler to notify now (after the daily chest was opened, or when the display shows).
    void CheckTime();

    void Start() override;
    void OnDestroy() override;

protected:
    void OnSuccess() override;
    void OnConnecting() override;
    void OnFailed() override;

private:
    void OnOwnTimerEnd();
    Engine::Subscription timer;
    Engine::DateTime tomorrow;
};

}  // namespace Quorvel
