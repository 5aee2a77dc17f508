#pragma once
// The run controller's seams in the current game state: what it calls in the
// screens, the items, the stage tester and the presentation without including
// them. Each answers as its base (IRunPopups, ...) until the assembly installs
// the real one; the boot check names any left uninstalled. PlayRun and
// StageLocation are what the timer, the score popups and the run controller
// ask of the run controller and the cut-scene view.

#include "play/IPlayRun.h"
#include "play/IResultPopups.h"
#include "play/IRunItems.h"
#include "play/IRunLobby.h"
#include "play/IRunPopups.h"
#include "play/IRunPresentation.h"
#include "play/IStageLocation.h"
#include "play/IStageTester.h"

namespace Quorvel {

class GameState;

/// Declares this layer's seams with their fallbacks (part of InstallPlayParts).
void DeclareRunSeams(GameState& state);

IRunPopups& RunPopups();
IResultPopups& ResultPopups();
IRunLobby& RunLobby();
IRunItems& RunItems();
IStageTester& StageTester();
IRunPresentation& RunPresentation();
IPlayRun& PlayRun();
IStageLocation& StageLocation();

}  // namespace Quorvel
