#pragma once
// The trusted clock as the player data reads it. Quests and the daily play
// counter need "is a trusted day known" and "the trusted local time"; both are
// taken only through these two functions, so the store follows whatever
// supplies the trusted time by changing this one place.

#include "platform/core/DateTime.h"

namespace Quorvel::PlayDataClock {

/// True once a trusted time has been fetched (the framework's trusted-time hook).
bool IsValid();

/// The trusted local time. The trusted receiver gives the device's local clock
/// until its first answer and the answer plus elapsed device time after it;
/// until a receiver is built into the game this is the device's local clock,
/// read from the current runtime.
Engine::DateTime Local();

}  // namespace Quorvel::PlayDataClock
