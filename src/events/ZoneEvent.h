#pragma once
// The ball entering, staying in or leaving the fall and catch zones.

#include "events/EventTypes.h"

namespace Quorvel {

class ZoneEvent {
public:
    ZoneEvent() = delete;

    static inline ZoneStateEvent UpdateFallZoneState;
    static inline ZoneStateEvent UpdateCatchZoneState;
};

}  // namespace Quorvel
