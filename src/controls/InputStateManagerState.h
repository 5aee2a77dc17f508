#pragma once
// What InputStateManager keeps for the life of the Runtime (CatchZoneState, FallZoneState): a part of the
// GameState, installed with its layer's parts and read through InputStateManager::State().

#include "platform/core/Component.h"
#include "state/GamePart.h"
#include "types/EZoneState.h"

namespace Quorvel {

struct InputStateManagerState : GamePart {
    EZoneState CatchZoneState = EZoneState::None;
    EZoneState FallZoneState = EZoneState::None;
};

}  // namespace Quorvel
