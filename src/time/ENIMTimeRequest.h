/*
 * Gives each stage of the clock's fetch a fixed number and a text name.
 */
#pragma once
// Where the trusted clock's fetch stands.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ENIMTimeRequest : std::int32_t {
    NotInitialized = 0,
    NotReachable = 1,  // no network
    Connecting = 2,
    Success = 3,
    Failed = 4,
};

// The pairs are written by hand, so a new enum value needs its own entry here.
QUORVEL_ENUM_NAMES(ENIMTimeRequest, {ENIMTimeRequest::NotInitialized, "NotInitialized"},
                   {ENIMTimeRequest::NotReachable, "NotReachable"}, {ENIMTimeRequest::Connecting, "Connecting"},
                   {ENIMTimeRequest::Success, "Success"}, {ENIMTimeRequest::Failed, "Failed"});

}  // namespace Quorvel
