/*
 * Numbers the abilities from 0 to 4 and pairs each with its spelling as text.
 */
#pragma once
// The five abilities.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EAbility : std::int32_t {
    TIMELIMIT = 0,
    HYPERSHOT = 1,
    GOLDGAIN = 2,
    WEAKPOINT = 3,
    MOVESPEED = 4,
};

// An ability added above needs its own pair here.
QUORVEL_ENUM_NAMES(EAbility, {EAbility::TIMELIMIT, "TIMELIMIT"}, {EAbility::HYPERSHOT, "HYPERSHOT"},
                   {EAbility::GOLDGAIN, "GOLDGAIN"}, {EAbility::WEAKPOINT, "WEAKPOINT"},
                   {EAbility::MOVESPEED, "MOVESPEED"});

}  // namespace Quorvel
