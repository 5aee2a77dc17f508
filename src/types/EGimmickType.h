/*
 * Fixture kinds numbered 0 to 10, tied to the names by which they can be looked up.
 */
#pragma once
// Playfield fixtures; each selects a gimmick template.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EGimmickType : std::int32_t {
    Slope45 = 0,
    Slope60 = 1,
    Round = 2,
    Linear = 3,
    SwingCannon = 4,
    SpinCannon = 5,
    Fan = 6,
    WallRectangle = 7,
    WallTriangle = 8,
    WallArc = 9,
    Hole = 10,
};

// The strings are separate from the identifiers, so renaming a member leaves its text as it was,
// and changing a string makes ParseEnum reject text that holds the old one.
QUORVEL_ENUM_NAMES(EGimmickType, {EGimmickType::Slope45, "Slope45"}, {EGimmickType::Slope60, "Slope60"},
                   {EGimmickType::Round, "Round"}, {EGimmickType::Linear, "Linear"},
                   {EGimmickType::SwingCannon, "SwingCannon"}, {EGimmickType::SpinCannon, "SpinCannon"},
                   {EGimmickType::Fan, "Fan"}, {EGimmickType::WallRectangle, "WallRectangle"},
                   {EGimmickType::WallTriangle, "WallTriangle"}, {EGimmickType::WallArc, "WallArc"},
                   {EGimmickType::Hole, "Hole"});

}  // namespace Quorvel
