/*
 * Both functions forward without keeping state: validity comes from the framework hook, the time
 * from the receiver.
 */
#include "data/PlayDataClock.h"

#include "framework/FrameworkHooks.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel::PlayDataClock {

bool IsValid() {
    return FrameworkHooks::CallTrustedTimeIsValid();
}

Engine::DateTime Local() {
    return WorldTimeAPIReciever::Local();
}

}  // namespace Quorvel::PlayDataClock
