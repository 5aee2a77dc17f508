#pragma once
// The lobby's seams in the current game state. Each answers as its base
// (ILobbyProgress) until the assembly installs the real one; the boot check
// names any left uninstalled.

#include "ui/ILobbyProgress.h"

namespace Quorvel {

class GameState;

/// Declares this layer's seams with their fallbacks (part of InstallMetaParts).
void DeclareLobbySeams(GameState& state);

ILobbyProgress& LobbyProgress();

}  // namespace Quorvel
