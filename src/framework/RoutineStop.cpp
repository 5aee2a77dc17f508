/*
 * Stops a routine through its stored handle; an empty handle makes the call a no-op.
 */
#include "framework/RoutineStop.h"

#include "platform/core/Component.h"

namespace Quorvel::RoutineStop {

void Stop(Engine::Component& owner, Engine::RoutineHandle& handle) {
    if (handle.IsEmpty()) return;
    owner.StopRoutine(handle);
    handle.Reset();
}

}  // namespace Quorvel::RoutineStop
