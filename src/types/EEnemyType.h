/*
 * Enemy kinds numbered 0 to 7, together with their lookup names.
 */
#pragma once
// Enemy kinds; each selects a controller template.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EEnemyType : std::int32_t {
    Normal = 0,
    Boss = 1,
    LineFollow = 2,
    MoveRound = 3,
    Shield_Half = 4,
    Shield_Split = 5,
    Shield_CType = 6,
    Shield_Double = 7,
};

// ParseEnum compares whole strings, underscore and case included: "Shield_Half" gives Shield_Half,
// while "ShieldHalf" or "shield_half" gives nullopt.
QUORVEL_ENUM_NAMES(EEnemyType, {EEnemyType::Normal, "Normal"}, {EEnemyType::Boss, "Boss"},
                   {EEnemyType::LineFollow, "LineFollow"}, {EEnemyType::MoveRound, "MoveRound"},
                   {EEnemyType::Shield_Half, "Shield_Half"}, {EEnemyType::Shield_Split, "Shield_Split"},
                   {EEnemyType::Shield_CType, "Shield_CType"}, {EEnemyType::Shield_Double, "Shield_Double"});

}  // namespace Quorvel
