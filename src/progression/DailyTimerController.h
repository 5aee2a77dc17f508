#pragma once
// Works out where the daily chest stands on the trusted clock and tells its
// listeners: no trusted time (connecting or failed), counting runs (fewer than
// PlayCountToUnlockDailyBox finished today), rewardable (not opened today) or
// waiting (opened; counting down to midnight). At midnight it notifies
// OnTimerEnd and the shop re-checks its badge.

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "progression/DailyTimerControllerState.h"
#include "time/NIMTimeBase.h"

namespace Quorvel {

class DailyTimerController : public NIMTimeBase {
public:
    using ETimerState = EDailyTimerState;

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static DailyTimerControllerState& State();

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
