/*
 * Numbers the ball skins from 0 to 17 without gaps and pairs each with a text spelled like its
 * enumerator.
 */
#pragma once
// Ball skins.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

// Each value is written out, so moving a line changes no skin's number.
enum class EBallName : std::int32_t {
    Basic = 0,
    Triangle = 1,
    Square = 2,
    Boomerang = 3,
    Hexagon = 4,
    Star = 5,
    Heart = 6,
    Swirl = 7,
    Snowflower = 8,
    Emoticon = 9,
    Waterdrop = 10,
    Earth = 11,
    Moon = 12,
    Pizza = 13,
    Shiningblue = 14,
    Lightning = 15,
    Fire = 16,
    Wave = 17,
};

// The pairs are listed by hand, so a skin added to the enum needs one here as well.
QUORVEL_ENUM_NAMES(EBallName, {EBallName::Basic, "Basic"}, {EBallName::Triangle, "Triangle"},
                   {EBallName::Square, "Square"}, {EBallName::Boomerang, "Boomerang"}, {EBallName::Hexagon, "Hexagon"},
                   {EBallName::Star, "Star"}, {EBallName::Heart, "Heart"}, {EBallName::Swirl, "Swirl"},
                   {EBallName::Snowflower, "Snowflower"}, {EBallName::Emoticon, "Emoticon"},
                   {EBallName::Waterdrop, "Waterdrop"}, {EBallName::Earth, "Earth"}, {EBallName::Moon, "Moon"},
                   {EBallName::Pizza, "Pizza"}, {EBallName::Shiningblue, "Shiningblue"},
                   {EBallName::Lightning, "Lightning"}, {EBallName::Fire, "Fire"}, {EBallName::Wave, "Wave"});

}  // namespace Quorvel
