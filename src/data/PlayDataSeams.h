#pragma once
// The player data's seams in the current game state: what it asks of the
// rank pass, the lobby and the upgrade screen without including them.

#include "data/IRankNotice.h"
#include "data/IRankTable.h"
#include "data/IUpgradeSlots.h"

namespace Quorvel {

class GameState;

/// Declares the player data's seams with their fallbacks (part of InstallGameState).
void DeclarePlayDataSeams(GameState& state);

IRankTable& RankTable();
IRankNotice& RankNotice();
IUpgradeSlots& UpgradeSlots();

}  // namespace Quorvel
