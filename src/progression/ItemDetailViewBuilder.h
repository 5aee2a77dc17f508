#pragma once
// The item detail popup ("ItemDetailPopup") of the upgrade screen's item grid.

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

/// Builds the popup under `canvas` (the popups' canvas) and registers it by its name.
void BuildItemDetailPopup(Engine::Scene& scene, Engine::RectTransform* canvas);

}  // namespace Quorvel
