#pragma once
// The ball's state relative to a judging zone.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EZoneState : std::int32_t {
    None = 0,
    Enter = 1,
    Exit = 2,
    Stay = 3,
};

QUORVEL_ENUM_NAMES(EZoneState, {EZoneState::None, "None"}, {EZoneState::Enter, "Enter"}, {EZoneState::Exit, "Exit"},
                   {EZoneState::Stay, "Stay"});

}  // namespace Quorvel
