#pragma once
// Where a trusted-clock timer (the advertisement cool-down, the daily chest) stands.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ETimerState : std::int32_t {
    Success = 0,
    Connecting = 1,
    Failed = 2,
};

QUORVEL_ENUM_NAMES(ETimerState, {ETimerState::Success, "Success"}, {ETimerState::Connecting, "Connecting"},
                   {ETimerState::Failed, "Failed"});

}  // namespace Quorvel
