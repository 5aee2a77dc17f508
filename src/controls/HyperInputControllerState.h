#pragma once
// What HyperInputController keeps for the life of the Runtime (onTouchCount): a part of the GameState,
// installed with its layer's parts and read through HyperInputController::State().

#include "controls/InputControllerParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "state/GamePart.h"

#include <string>

namespace Quorvel {

struct HyperInputControllerState : GamePart {
    /// Fingers currently down, as counted from the pad's events.
    int onTouchCount = 0;
};

}  // namespace Quorvel
