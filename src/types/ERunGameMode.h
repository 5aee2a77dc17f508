#pragma once
// Run modes of the main scene.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ERunGameMode : std::int32_t {
    PLAY = 0,
    TEST = 1,
    EDIT = 2,
};

QUORVEL_ENUM_NAMES(ERunGameMode, {ERunGameMode::PLAY, "PLAY"}, {ERunGameMode::TEST, "TEST"},
                   {ERunGameMode::EDIT, "EDIT"});

}  // namespace Quorvel
