#pragma once
// What TouchInputManager keeps for the life of the Runtime (currentController): a part of the GameState,
// installed with its layer's parts and read through TouchInputManager::State().

#include "controls/InputControllerParent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "state/GamePart.h"
#include "types/EControlMode.h"

#include <vector>

namespace Quorvel {

class InputControllerParent;

struct TouchInputManagerState : GamePart {
    Engine::Ref<InputControllerParent> currentController;
};

}  // namespace Quorvel
