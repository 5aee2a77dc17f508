#pragma once
// The shop's view and its manager. BuildShopView creates the view "Shop"
// under the main canvas (registered with the UI flow; it starts hidden): the
// wallet, the three paid chests with the odds button, the daily and the
// advertisement chests with their timer looks, the three gold packs and the
// way back to the lobby, all on one vertical scroll page. The always-active
// "ShopManager" object holds the manager and the two chest timers, so the
// lobby's shop badge follows the free chests while the view is hidden; it
// answers the flow's "ShopManager.Run" and "ShopManager.OnShowFinish".

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

class ItemBoxResultController;

/// Builds the view and the manager; `gacha` is the box-opening presentation the chests play.
Engine::GameObject& BuildShopView(Engine::Scene& scene, Engine::RectTransform* canvas, ItemBoxResultController* gacha);

}  // namespace Quorvel
