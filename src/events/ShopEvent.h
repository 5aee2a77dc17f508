#pragma once
// Shop and rewarded-advertisement events. Ad results reach these from the
// shop's per-frame update, never from the ad service's own thread.

#include "events/EventTypes.h"

namespace Quorvel {

struct ShopEvent {
    CurrencyEvent OnBuyCurrency;
    VoidEvent OnSuccessWatchAd;
    VoidEvent OnFailedWatchAd;
    VoidEvent OnSkippedWatchAd;
};

}  // namespace Quorvel
