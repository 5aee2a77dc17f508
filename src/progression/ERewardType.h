/*
 * Gives each reward kind a fixed number and pairs it with its name as text; a new kind needs both
 * an enumerator and an entry in the name table.
 */
#pragma once
// Rank-pass reward kinds.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ERewardType : std::int32_t {
    GoldBox = 0,
    Gold = 1,
    GemBox = 2,
    Gem = 3,
    DailyBox = 4,
    Skin = 5,
};

QUORVEL_ENUM_NAMES(ERewardType, {ERewardType::GoldBox, "GoldBox"}, {ERewardType::Gold, "Gold"},
                   {ERewardType::GemBox, "GemBox"}, {ERewardType::Gem, "Gem"}, {ERewardType::DailyBox, "DailyBox"},
                   {ERewardType::Skin, "Skin"});

}  // namespace Quorvel
