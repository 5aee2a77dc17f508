/*
 * Cell shapes numbered 0 to 6, with the name table that lets a shape be looked up by text or
 * number.
 */
#pragma once
// Enemy cell shapes; each selects a cell template.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EEnemyShape : std::int32_t {
    Triangle = 0,
    Square = 1,
    Hexagon = 2,
    Octagon = 3,
    Follower = 4,
    Shielder = 5,
    Arounder = 6,
};

// A new shape needs an entry here too, or ParseEnum and EnumFromInt will not find it.
QUORVEL_ENUM_NAMES(EEnemyShape, {EEnemyShape::Triangle, "Triangle"}, {EEnemyShape::Square, "Square"},
                   {EEnemyShape::Hexagon, "Hexagon"}, {EEnemyShape::Octagon, "Octagon"},
                   {EEnemyShape::Follower, "Follower"}, {EEnemyShape::Shielder, "Shielder"},
                   {EEnemyShape::Arounder, "Arounder"});

}  // namespace Quorvel
