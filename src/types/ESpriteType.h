#pragma once
// Which sprite of an enemy part's skin a chapter shows.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ESpriteType : std::int32_t {
    Normal = 0,
    ShapeOnly = 1,
    PreColored = 2,
};

QUORVEL_ENUM_NAMES(ESpriteType, {ESpriteType::Normal, "Normal"}, {ESpriteType::ShapeOnly, "ShapeOnly"},
                   {ESpriteType::PreColored, "PreColored"});

}  // namespace Quorvel
