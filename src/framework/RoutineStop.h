#pragma once
// Stopping a routine through the handle a component keeps for it.

#include "platform/core/Routine.h"

namespace Quorvel::Engine {
class Component;
}  // namespace Quorvel::Engine

namespace Quorvel::RoutineStop {

/// Stops the routine on `owner` when the handle is set, and clears the handle, so a stopped routine is never
/// stopped twice and a later start can reuse it.
void Stop(Engine::Component& owner, Engine::RoutineHandle& handle);

}  // namespace Quorvel::RoutineStop
