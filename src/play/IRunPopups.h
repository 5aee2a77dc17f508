#pragma once
// The popups the run controller opens and closes (the tutorial slides, the
// try-again toast, the pause popup). The screens' popup manager implements it;
// the run controller only names popups. This base is the answer without any
// screens: nothing opens, and no tutorial popup is ever showing.

#include <string>

namespace Quorvel {

class IRunPopups {
public:
    virtual ~IRunPopups() = default;
    virtual void ShowPopup(const std::string& /*name*/) {}
    virtual void HidePopup(const std::string& /*name*/) {}
    /// True while a tutorial popup is open (the back key and the stage clock leave it alone).
    virtual bool IsTutorialPopupShowing() { return false; }
};

}  // namespace Quorvel
