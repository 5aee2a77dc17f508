#pragma once
// What LastTutorialPopup keeps for the life of the Runtime (IsTutorialPopupShowing): a part of the GameState,
// installed with its layer's parts and read through LastTutorialPopup::State().

#include "state/GamePart.h"
#include "ui/TutorialPopup.h"

namespace Quorvel {

struct LastTutorialPopupState : GamePart {
    bool IsTutorialPopupShowing = false;
};

}  // namespace Quorvel
