/*
 * Fills a new GameState with the state objects that the popup, lobby, tutorial and progression
 * classes keep, then declares the lobby's seams on it. A further state type of this layer needs
 * its own Install line here.
 */
#include "ui/MetaParts.h"

#include "progression/DailyTimerControllerState.h"
#include "progression/HyperManagerState.h"
#include "progression/ItemBoxResultControllerState.h"
#include "progression/ItemSlotElementState.h"
#include "state/GameState.h"
#include "ui/LastTutorialPopupState.h"
#include "ui/LobbyManagerState.h"
#include "ui/LobbySeams.h"
#include "ui/LobbyTileControllerState.h"
#include "ui/PopupManagerState.h"
#include "ui/TutorialPopupState.h"

namespace Quorvel {

void InstallMetaParts(GameState& state) {
    state.Install<PopupManagerState>();
    state.Install<DailyTimerControllerState>();
    state.Install<HyperManagerState>();
    state.Install<LobbyTileControllerState>();
    state.Install<ItemBoxResultControllerState>();
    state.Install<ItemSlotElementState>();
    state.Install<TutorialPopupState>();
    state.Install<LastTutorialPopupState>();
    state.Install<LobbyManagerState>();
    // Runs last, when the state parts above are already installed.
    DeclareLobbySeams(state);
}

}  // namespace Quorvel
