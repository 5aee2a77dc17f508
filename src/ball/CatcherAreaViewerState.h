#pragma once
// What CatcherAreaViewer keeps for the life of the Runtime (FirstExit): a part of the GameState, installed
// with its layer's parts and read through CatcherAreaViewer::State().

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "state/GamePart.h"
#include "types/EZoneState.h"

#include <array>

namespace Quorvel {

struct CatcherAreaViewerState : GamePart {
    bool FirstExit = false;
};

}  // namespace Quorvel
