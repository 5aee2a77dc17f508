/*
 * Applies the item's rate at the player's level as the ball scale through PlayManager, and only
 * logs a warning when there is none.
 */
#include "items/HamburgerItem.h"

#include "platform/core/Log.h"
#include "play/PlayManager.h"

namespace Quorvel {

void HamburgerItem::Use() {
    const float v = RateAtPlayerLevel(Item);
    if (PlayManager* play = PlayManager::Instance()) {
        play->SetBallScale(v);
        return;
    }
    Engine::Log::Warning("Items", "HAMBURGER used without a play controller; the ball keeps its scale");
}

}  // namespace Quorvel
