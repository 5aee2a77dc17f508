/*
 * Compares the cage's active flag with the lobby view each frame and calls SetActive when the two
 * differ.
 */
#include "ui/LobbyCage.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIFlow.h"

namespace Quorvel {

void LobbyCage::LateUpdate() {
    Engine::GameObject* cage = Cage.Get();
    if (!cage) return;
    const bool shown = Engine::UIFlow::Current().IsViewShown(LobbyViewName);
    if (cage->ActiveSelf() != shown) cage->SetActive(shown);
}

}  // namespace Quorvel
