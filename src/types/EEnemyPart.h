/*
 * The part kinds an enemy is made of, numbered 0 to 3 and convertible to and from their names.
 */
#pragma once
// Kinds of enemy part.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EEnemyPart : std::int32_t {
    Core = 0,
    Layer = 1,
    Armor = 2,
    Weakpoint = 3,
};

QUORVEL_ENUM_NAMES(EEnemyPart, {EEnemyPart::Core, "Core"}, {EEnemyPart::Layer, "Layer"}, {EEnemyPart::Armor, "Armor"},
                   {EEnemyPart::Weakpoint, "Weakpoint"});

}  // namespace Quorvel
