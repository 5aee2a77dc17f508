/*
 * Sends a result popup to PopupManager or to the base class, deciding afresh at each call.
 */
#include "ui/PopupManagerResultPopups.h"

#include "ui/PopupManager.h"

namespace Quorvel {

void PopupManagerResultPopups::ShowPopup(std::string_view name) {
    if (PopupManager::HasInstance())
        PopupManager::ShowPopup(name);
    else
        IResultPopups::ShowPopup(name);
}

}  // namespace Quorvel
