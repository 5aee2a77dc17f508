#pragma once
// The tutorial popup shown in the lobby after the tutorial chapter. Besides
// the tutorial steps, closing it lets the lobby grant the tutorial-complete
// reward while Chapter1 is not open yet.

#include "ui/TutorialPopup.h"

namespace Quorvel {

class LastTutorialPopup : public TutorialPopup {
public:
    static inline bool IsTutorialPopupShowing = false;

protected:
    void SetShowing(bool showing) override { IsTutorialPopupShowing = showing; }
    void OnHidden() override;
};

}  // namespace Quorvel
