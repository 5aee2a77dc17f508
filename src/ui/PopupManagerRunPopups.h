#pragma once
// The run controller's popups are the popup manager's while one is up; without
// it they answer as the run's fallback does (nothing opens).

#include "play/IRunPopups.h"

namespace Quorvel {

class PopupManagerRunPopups final : public IRunPopups {
public:
    void ShowPopup(const std::string& name) override;
    void HidePopup(const std::string& name) override;
    bool IsTutorialPopupShowing() override;
};

}  // namespace Quorvel
