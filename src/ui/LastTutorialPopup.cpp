/*
 * Tells the lobby, if there is one, that the popup has closed, and fetches the showing flag from
 * the current GameState.
 */
#include "ui/LastTutorialPopup.h"

#include "state/GameState.h"
#include "ui/LastTutorialPopupState.h"
#include "ui/LobbyManager.h"

namespace Quorvel {

void LastTutorialPopup::OnHidden() {
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->OnCloseLastTutorialPopup();
}

LastTutorialPopupState& LastTutorialPopup::State() {
    return CurrentPart<LastTutorialPopupState>();
}

}  // namespace Quorvel
