#pragma once
// The two rank-pass tracks.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ERankPassType : std::int32_t {
    Free = 0,
    Paid = 1,
};

QUORVEL_ENUM_NAMES(ERankPassType, {ERankPassType::Free, "Free"}, {ERankPassType::Paid, "Paid"});

}  // namespace Quorvel
