#pragma once
// Which trusted clock a time handler reads.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ETimeType : std::int32_t {
    LocalTime = 0,
    UTC = 1,
};

QUORVEL_ENUM_NAMES(ETimeType, {ETimeType::LocalTime, "LocalTime"}, {ETimeType::UTC, "UTC"});

}  // namespace Quorvel
