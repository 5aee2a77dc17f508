#pragma once
// What the stage-transition cut scene shows.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ECutsceneUIState : std::int32_t {
    HideAll = 0,
    ShowAll = 1,
    TextOnly = 2,
};

QUORVEL_ENUM_NAMES(ECutsceneUIState, {ECutsceneUIState::HideAll, "HideAll"}, {ECutsceneUIState::ShowAll, "ShowAll"},
                   {ECutsceneUIState::TextOnly, "TextOnly"});

}  // namespace Quorvel
