#pragma once
// Shop and rewarded-advertisement events. Ad results reach these from the
// shop's per-frame update, never from the ad service's own thread.

#include "events/EventTypes.h"

namespace Quorvel {

class ShopEvent {
public:
    ShopEvent() = delete;

    static inline CurrencyEvent OnBuyCurrency;
    static inline VoidEvent OnSuccessWatchAd;
    static inline VoidEvent OnFailedWatchAd;
    static inline VoidEvent OnSkippedWatchAd;
};

}  // namespace Quorvel
