#pragma once
// The items' seam in the current game state: the heart counter they read
// without including the play screen.

#include "items/IHeartCounter.h"

namespace Quorvel {

class GameState;

/// Declares the items' seam with its fallback (part of InstallPlayParts).
void DeclareItemSeams(GameState& state);

IHeartCounter& HeartCounter();

}  // namespace Quorvel
