/*
 * Ways a rewarded advertisement can end, with their names; NOAD is kept apart from Failed, and a
 * value-initialised result is Failed.
 */
#pragma once
// Outcome of a rewarded advertisement.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class RewardedAdResult : std::int32_t {
    Failed = 0,
    Finished = 1,
    Skipped = 2,
    NOAD = 3,
};

QUORVEL_ENUM_NAMES(RewardedAdResult, {RewardedAdResult::Failed, "Failed"}, {RewardedAdResult::Finished, "Finished"},
                   {RewardedAdResult::Skipped, "Skipped"}, {RewardedAdResult::NOAD, "NOAD"});

}  // namespace Quorvel
