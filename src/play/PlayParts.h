#pragma once
// The parts of the game state that the playfield and the run keep (one per owner:
// PlayManager, StageManager, ScoreManager, the ball, the controls, ...).

namespace Quorvel {

class GameState;

/// Installs this layer's parts of the game state; called once for every new GameState.
void InstallPlayParts(GameState& state);

}  // namespace Quorvel
