#include "data/PlayDataClock.h"

#include "framework/FrameworkHooks.h"
#include "platform/core/Runtime.h"

namespace Quorvel::PlayDataClock {

bool IsValid() {
    return FrameworkHooks::CallTrustedTimeIsValid();
}

Engine::DateTime Local() {
    return Engine::Runtime::Current().Device().Now();
}

}  // namespace Quorvel::PlayDataClock
