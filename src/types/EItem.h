/*
 * Item identifiers with their lookup names, numbered 0 to 23 with one gap.
 */
#pragma once
// Items. The value 8 is not used.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EItem : std::int32_t {
    CLOCK = 0,
    SHOE = 1,
    INGOT = 2,
    MAGNIFIER = 3,
    WING = 4,
    HEART = 5,
    HAMBURGER = 6,
    SLOWEN = 7,
    // The numbering skips from 7 to 9, so EnumFromInt(8) returns nullopt and a loop over raw
    // numbers must allow for the gap.
    CLONE = 9,
    THORN = 10,
    BATTERY = 11,
    MACE = 12,
    NINJA = 13,
    MISSILE = 14,
    KNIFE = 15,
    AXE = 16,
    ELECBALL = 17,
    SATELITE = 18,
    LASER = 19,
    BOMB = 20,
    CRESCENT = 21,
    DRILL = 22,
    POWERUP = 23,
};

// An entry's position is not the item's number after the gap: CLONE stands at index 8 but has the
// value 9, so search by value instead of indexing.
QUORVEL_ENUM_NAMES(EItem, {EItem::CLOCK, "CLOCK"}, {EItem::SHOE, "SHOE"}, {EItem::INGOT, "INGOT"},
                   {EItem::MAGNIFIER, "MAGNIFIER"}, {EItem::WING, "WING"}, {EItem::HEART, "HEART"},
                   {EItem::HAMBURGER, "HAMBURGER"}, {EItem::SLOWEN, "SLOWEN"}, {EItem::CLONE, "CLONE"},
                   {EItem::THORN, "THORN"}, {EItem::BATTERY, "BATTERY"}, {EItem::MACE, "MACE"}, {EItem::NINJA, "NINJA"},
                   {EItem::MISSILE, "MISSILE"}, {EItem::KNIFE, "KNIFE"}, {EItem::AXE, "AXE"},
                   {EItem::ELECBALL, "ELECBALL"}, {EItem::SATELITE, "SATELITE"}, {EItem::LASER, "LASER"},
                   {EItem::BOMB, "BOMB"}, {EItem::CRESCENT, "CRESCENT"}, {EItem::DRILL, "DRILL"},
                   {EItem::POWERUP, "POWERUP"});

}  // namespace Quorvel
