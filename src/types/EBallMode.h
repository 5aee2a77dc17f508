#pragma once
// Whether a hyper shot is available.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EBallMode : std::int32_t {
    Off = 0,
    On = 1,
};

QUORVEL_ENUM_NAMES(EBallMode, {EBallMode::Off, "Off"}, {EBallMode::On, "On"});

}  // namespace Quorvel
