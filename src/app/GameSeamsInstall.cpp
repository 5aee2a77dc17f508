/*
 * Connects the game state's interfaces to the classes that implement them for popups, lobby,
 * items, stage testing, presentation and lobby progress, then links the subsystems.
 */
#include "app/GameSeamsInstall.h"

#include <memory>

#include "app/AssembledRunPresentation.h"
#include "app/SubsystemLinks.h"
#include "items/ItemDispatchRunItems.h"
#include "progression/ProgressionLobbyButtons.h"
#include "stage/TestManagerStageTester.h"
#include "state/GameState.h"
#include "ui/LobbyManagerRunLobby.h"
#include "ui/PopupManagerResultPopups.h"
#include "ui/PopupManagerRunPopups.h"

namespace Quorvel::App {

// The interface is spelled out as the template argument because make_unique alone would give the
// implementation's type. Ownership of each object passes to the seams.
void InstallGameSeams(GameState& state) {
    state.Seams.Install<IRunPopups>(std::make_unique<PopupManagerRunPopups>());
    state.Seams.Install<IResultPopups>(std::make_unique<PopupManagerResultPopups>());
    state.Seams.Install<IRunLobby>(std::make_unique<LobbyManagerRunLobby>());
    state.Seams.Install<IRunItems>(std::make_unique<ItemDispatchRunItems>());
    state.Seams.Install<IStageTester>(std::make_unique<TestManagerStageTester>());
    state.Seams.Install<IRunPresentation>(std::make_unique<AssembledRunPresentation>());
    state.Seams.Install<ILobbyProgress>(std::make_unique<ProgressionLobbyButtons>());
    // Runs last, once the seams above are installed.
    LinkSubsystems(state);
}

}  // namespace Quorvel::App
