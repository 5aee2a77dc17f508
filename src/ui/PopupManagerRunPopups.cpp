/*
 * Passes the run's popup calls on to PopupManager, testing at each call whether an instance
 * exists. Tutorials keep their showing flag in two separate states, so both are read, as
 * PopupManager::OnBackKey does.
 */
#include "ui/PopupManagerRunPopups.h"

#include "ui/LastTutorialPopup.h"
#include "ui/LastTutorialPopupState.h"
#include "ui/PopupManager.h"
#include "ui/TutorialPopup.h"
#include "ui/TutorialPopupState.h"

namespace Quorvel {

void PopupManagerRunPopups::ShowPopup(const std::string& name) {
    if (PopupManager::HasInstance()) PopupManager::ShowPopup(name);
}

void PopupManagerRunPopups::HidePopup(const std::string& name) {
    if (PopupManager::HasInstance()) PopupManager::HidePopup(name);
}

bool PopupManagerRunPopups::IsTutorialPopupShowing() {
    if (!PopupManager::HasInstance()) return false;
    return TutorialPopup::State().IsTutorialPopupShowing || LastTutorialPopup::State().IsTutorialPopupShowing;
}

}  // namespace Quorvel
