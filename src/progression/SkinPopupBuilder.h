#pragma once
// The ball-skin popups of the upgrade screen: "HowToGetPopup" (the hint of a
// skin that cannot be bought) and "BallSkinGetPopup" (a skin won on the rank
// pass). The purchase popup belongs to the shop.

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

void BuildSkinPopups(Engine::Scene& scene, Engine::RectTransform* canvas);

}  // namespace Quorvel
