#pragma once
// The upgrade screen's view and its manager. BuildHyperView creates the view
// "Hyper" under the main canvas (registered with the UI flow; it starts
// hidden) with its two tabs (abilities, items), and the always-active
// "HyperManager" object, bound to the flow as "HyperManager.Run" and
// "HyperManager.OnShowFinish". The rows and cells are built on the first show.

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

namespace HyperViewNames {
inline constexpr std::string_view Hyper = "Hyper";
inline constexpr std::string_view RunBinding = "HyperManager.Run";
inline constexpr std::string_view ShowFinishBinding = "HyperManager.OnShowFinish";
}  // namespace HyperViewNames

Engine::GameObject& BuildHyperView(Engine::Scene& scene, Engine::RectTransform* canvas);

}  // namespace Quorvel
