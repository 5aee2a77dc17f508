#pragma once
// What PopupManager keeps for the life of the Runtime (CurrentPopup, CurrentUIPopup, registry): a part of the
// GameState, installed with its layer's parts and read through PopupManager::State().

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "state/GamePart.h"
#include "ui/PopupParent.h"

#include <map>
#include <string>
#include <string_view>

namespace Quorvel {

struct PopupManagerState : GamePart {
    Engine::Ref<PopupParent> CurrentPopup;
    Engine::Ref<Engine::GameObject> CurrentUIPopup;
    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> registry;
};

}  // namespace Quorvel
