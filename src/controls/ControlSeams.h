#pragma once
// The control modes' seams in the current game state: what they call in the
// run controller, the balance data, the music and the cannons without
// including them.

#include "controls/ICannonControl.h"
#include "controls/IControlsFeel.h"
#include "controls/IControlsRun.h"

namespace Quorvel {

class GameState;

/// Declares the controls' seams with their fallbacks (part of InstallPlayParts).
void DeclareControlSeams(GameState& state);

IControlsRun& ControlsRun();
IControlsFeel& ControlsFeel();
ICannonControl& CannonControl();

}  // namespace Quorvel
