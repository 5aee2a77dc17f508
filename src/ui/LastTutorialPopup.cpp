/*
 * Tells the lobby when this popup has hidden, provided a lobby exists.
 */
#include "ui/LastTutorialPopup.h"

#include "ui/LobbyManager.h"

namespace Quorvel {

void LastTutorialPopup::OnHidden() {
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->OnCloseLastTutorialPopup();
}

}  // namespace Quorvel
