#pragma once
// The ball's seams in the current game state: what the ball, its zones and
// the gimmicks call in the run, the enemies, the hyper effects and the
// controls without including them.

#include "ball/IBallContacts.h"
#include "ball/IBallEffects.h"
#include "ball/IBallRun.h"
#include "ball/IPlayfieldControls.h"

namespace Quorvel {

class GameState;

/// Declares the ball's seams with their fallbacks (part of InstallPlayParts).
void DeclareBallSeams(GameState& state);

IBallRun& BallRun();
IBallContacts& BallContacts();
IBallEffects& BallEffects();
IPlayfieldControls& PlayfieldControls();

}  // namespace Quorvel
