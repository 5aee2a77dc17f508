#pragma once
// What LobbyManager keeps for the life of the Runtime (ShowComingSoonPopup): a part of the GameState,
// installed with its layer's parts and read through LobbyManager::State().

#include "framework/ManagerParent.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/GamePart.h"
#include "types/EBallName.h"
#include "types/EChapter.h"
#include "ui/LobbyTileController.h"
#include "ui/StartChapterButton.h"

#include <vector>

namespace Quorvel {

struct LobbyManagerState : GamePart {
    bool ShowComingSoonPopup = false;
};

}  // namespace Quorvel
