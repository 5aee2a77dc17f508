#pragma once
// What TutorialPopup keeps for the life of the Runtime (IsTutorialPopupShowing): a part of the GameState,
// installed with its layer's parts and read through TutorialPopup::State().

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "state/GamePart.h"
#include "ui/PopupParent.h"
#include "ui/TutorialSlideshowData.h"

#include <vector>

namespace Quorvel {

struct TutorialPopupState : GamePart {
    /// Read by the play controller: the back key and focus loss do not pause while set.
    bool IsTutorialPopupShowing = false;
};

}  // namespace Quorvel
