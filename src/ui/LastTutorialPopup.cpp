#include "ui/LastTutorialPopup.h"

#include "ui/LobbyManager.h"
#include "ui/LastTutorialPopupState.h"
#include "state/GameState.h"

namespace Quorvel {

void LastTutorialPopup::OnHidden() {
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->OnCloseLastTutorialPopup();
}

LastTutorialPopupState& LastTutorialPopup::State() { return CurrentPart<LastTutorialPopupState>(); }

}  // namespace Quorvel
