#pragma once
// The parts of the game state that the meta game and the screens keep (one per owner:
// the popup manager, the lobby, the daily timer, the upgrade screen, ...).

namespace Quorvel {

class GameState;

/// Installs this layer's parts of the game state; called once for every new GameState.
void InstallMetaParts(GameState& state);

}  // namespace Quorvel
