#pragma once
// The enemies' seams in the current game state: what enemies and the stage
// warp call in the run, the ball, the screen and the camera without including them.

#include "enemies/IEnemyCamera.h"
#include "enemies/IEnemyRun.h"
#include "enemies/IEnemyStage.h"

namespace Quorvel {

class GameState;

/// Declares the enemies' seams with their fallbacks (part of InstallPlayParts).
void DeclareEnemySeams(GameState& state);

IEnemyRun& EnemyRun();
IEnemyStage& EnemyStage();
IEnemyCamera& EnemyCamera();

}  // namespace Quorvel
