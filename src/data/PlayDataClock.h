#pragma once
// The trusted clock as the player data reads it. Quests and the daily play
// counter need "is a trusted day known" and "the trusted local time"; both are
// taken only through these two functions.

#include "platform/core/DateTime.h"

namespace Quorvel::PlayDataClock {

/// True once a trusted time has been fetched: the framework's trusted-time
/// hook, which the world-time receiver answers while it lives.
bool IsValid();

/// The trusted local time: the receiver's answer plus the device time elapsed
/// since, or the device's local clock before any answer.
Engine::DateTime Local();

}  // namespace Quorvel::PlayDataClock
