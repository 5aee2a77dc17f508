#pragma once
// The tutorial popup shown in the lobby after the tutorial chapter. Besides
// the tutorial steps, closing it lets the lobby grant the tutorial-complete
// reward while Chapter1 is not open yet.

#include "ui/LastTutorialPopupState.h"
#include "ui/TutorialPopup.h"

namespace Quorvel {

class LastTutorialPopup : public TutorialPopup {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static LastTutorialPopupState& State();

protected:
    void SetShowing(bool showing) override { State().IsTutorialPopupShowing = showing; }
    void OnHidden() override;
};

}  // namespace Quorvel
