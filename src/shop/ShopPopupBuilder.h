#pragma once
// The shop's popups, built under the popup canvas and registered by name:
// "RandomBoxRatioPopup" (every chest's grade odds, read from the rate table),
// "BuyCurrencyPopup" (a gold pack or currency reward granted, with its shine
// and firework; the flow calls "BuyCurrencyPopup.Firework" when it has
// appeared) and "SkinBuyPopup" (a ball skin's price with Yes / No).

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

void BuildShopPopups(Engine::Scene& scene, Engine::RectTransform* canvas);

}  // namespace Quorvel
