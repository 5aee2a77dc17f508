/*
 * Registers a plain ILobbyProgress as the fallback and looks the seam up in the current state per
 * call.
 */
#include "ui/LobbySeams.h"

#include <memory>

#include "state/GameState.h"

namespace Quorvel {

void DeclareLobbySeams(GameState& state) {
    state.Seams.Declare("ILobbyProgress", std::make_unique<ILobbyProgress>());
}

ILobbyProgress& LobbyProgress() {
    return GameState::Current().Seams.Get<ILobbyProgress>();
}

}  // namespace Quorvel
