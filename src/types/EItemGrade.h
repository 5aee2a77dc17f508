/*
 * Item grades numbered 0 to 4 with their names; a value-initialised EItemGrade is Normal, since
 * that member is 0.
 */
#pragma once
// Item grades.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EItemGrade : std::int32_t {
    Normal = 0,
    Magic = 1,
    Rare = 2,
    Unique = 3,
    Special = 4,
};

QUORVEL_ENUM_NAMES(EItemGrade, {EItemGrade::Normal, "Normal"}, {EItemGrade::Magic, "Magic"}, {EItemGrade::Rare, "Rare"},
                   {EItemGrade::Unique, "Unique"}, {EItemGrade::Special, "Special"});

}  // namespace Quorvel
