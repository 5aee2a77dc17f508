#pragma once
// What ItemBoxResultController keeps for the life of the Runtime (IsPlaying): a part of the GameState,
// installed with its layer's parts and read through ItemBoxResultController::State().

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "state/GamePart.h"
#include "types/ECameraSnapshot.h"
#include "types/EChest.h"
#include "types/EItem.h"
#include "types/EItemGrade.h"

#include <deque>
#include <string>
#include <vector>

namespace Quorvel {

struct ItemBoxResultControllerState : GamePart {
    bool IsPlaying = false;
};

}  // namespace Quorvel
