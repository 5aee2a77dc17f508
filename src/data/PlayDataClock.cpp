/*
 * Passes the player data's two time questions on to the trusted-clock gate and world-time
 * receiver.
 */
#include "data/PlayDataClock.h"

#include "framework/FrameworkSeams.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel::PlayDataClock {

bool IsValid() {
    return TrustedClockGate().TrustedTimeIsValid();
}

Engine::DateTime Local() {
    return WorldTimeAPIReciever::Local();
}

}  // namespace Quorvel::PlayDataClock
