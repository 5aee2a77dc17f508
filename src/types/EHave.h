#pragma once
// Possession state of a ball skin.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EHave : std::int32_t {
    None = 0,
    Ship = 1,
    Have = 2,
};

QUORVEL_ENUM_NAMES(EHave, {EHave::None, "None"}, {EHave::Ship, "Ship"}, {EHave::Have, "Have"});

}  // namespace Quorvel
