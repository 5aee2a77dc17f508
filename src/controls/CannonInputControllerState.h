#pragma once
// What CannonInputController keeps for the life of the Runtime (Cannon): a part of the GameState, installed
// with its layer's parts and read through CannonInputController::State().

#include "controls/InputControllerParent.h"
#include "events/EventTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "state/GamePart.h"

namespace Quorvel {

class CannonGimmick;

struct CannonInputControllerState : GamePart {
    /// The cannon holding the ball.
    Engine::Ref<CannonGimmick> Cannon;
};

}  // namespace Quorvel
