#pragma once
// What LobbyTileController keeps for the life of the Runtime (TilingChapter, init, TimeAttackModeLobbyTile):
// a part of the GameState, installed with its layer's parts and read through LobbyTileController::State().

#include "content/ChapterSkinData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIGradient.h"
#include "state/GamePart.h"
#include "types/EChapter.h"
#include "ui/UIBackTileLightBar.h"

#include <map>

namespace Quorvel {

struct LobbyTileControllerState : GamePart {
    /// The chapter whose tile is shown; shared by every lobby tile.
    EChapter TilingChapter = EChapter::Chapter0;
    bool init = false;
    /// The tile shown in time-attack mode instead of the chapter's own.
    ETilePattern TimeAttackModeLobbyTile = ETilePattern::Circuit;
};

}  // namespace Quorvel
