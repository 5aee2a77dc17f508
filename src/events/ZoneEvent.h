#pragma once
// The ball entering, staying in or leaving the fall and catch zones.

#include "events/EventTypes.h"

namespace Quorvel {

struct ZoneEvent {
    ZoneStateEvent UpdateFallZoneState;
    ZoneStateEvent UpdateCatchZoneState;
};

}  // namespace Quorvel
