#pragma once
// Raises QVEvent.OnDayChanged when the trusted date moves on (checked every
// second while the trusted time is valid). The daily quests renew on it.

#include "platform/core/DateTime.h"
#include "platform/core/Subscription.h"
#include "time/NIMTimeBase.h"

namespace Quorvel {

class DayPassChecker : public NIMTimeBase {
public:
    Engine::DateTime Today;

    void OnDestroy() override;

protected:
    void OnSuccess() override;
    void OnConnecting() override;
    void OnFailed() override;

private:
    void Check();
    Engine::Subscription checkMidnight;
    bool isTodayInitialized = false;
};

}  // namespace Quorvel
