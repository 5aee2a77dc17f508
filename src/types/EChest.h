/*
 * Chest kinds numbered 0 to 4, paired with the exact text that EnumName returns and ParseEnum
 * accepts.
 */
#pragma once
// Chest kinds.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EChest : std::int32_t {
    AD = 0,
    DAILY = 1,
    GOLD = 2,
    GEM = 3,
    GEM10 = 4,
};

QUORVEL_ENUM_NAMES(EChest, {EChest::AD, "AD"}, {EChest::DAILY, "DAILY"}, {EChest::GOLD, "GOLD"}, {EChest::GEM, "GEM"},
                   {EChest::GEM10, "GEM10"});

}  // namespace Quorvel
