#pragma once
// What the stage-progress display shows between two stages.

#include <string>

#include "types/ECutsceneUIState.h"
#include "types/StageForm.h"

namespace Quorvel {

struct StageTransition {
    StageForm From;
    StageForm To;
    std::string FromText;
    std::string ToText;
    std::string FromHeader;
    std::string ToHeader;
    ECutsceneUIState Caption = ECutsceneUIState::HideAll;
};

}  // namespace Quorvel
