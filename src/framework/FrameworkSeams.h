#pragma once
// The framework's seams in the current game state: what it asks of the
// trusted clock, the records of play and the player-data store.

#include "framework/IChapterRecords.h"
#include "framework/ITrustedClockGate.h"
#include "framework/ITutorialRecords.h"

namespace Quorvel {

class GameState;

/// Declares the framework's seams with their fallbacks (part of InstallGameState).
void DeclareFrameworkSeams(GameState& state);

ITrustedClockGate& TrustedClockGate();
IChapterRecords& ChapterRecords();
ITutorialRecords& TutorialRecords();

}  // namespace Quorvel
