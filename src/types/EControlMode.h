/*
 * Input modes numbered 0 to 4 with their text names; a value-initialised EControlMode is None,
 * because that member is 0.
 */
#pragma once
// Input control modes.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EControlMode : std::int32_t {
    None = 0,
    Start = 1,
    Hyper = 2,
    Block = 3,
    Cannon = 4,
};

QUORVEL_ENUM_NAMES(EControlMode, {EControlMode::None, "None"}, {EControlMode::Start, "Start"},
                   {EControlMode::Hyper, "Hyper"}, {EControlMode::Block, "Block"}, {EControlMode::Cannon, "Cannon"});

}  // namespace Quorvel
