#pragma once
// A titled view for a screen whose contents arrive later: its name, a short
// line and, for menu screens, a back button to the lobby. Registered with the
// UI flow under `name`; starts hidden.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

struct PlaceholderView {
    std::string Name;
    /// Empty: no header (a view whose own world shows everything, like the bonus track).
    std::string TitleTerm;
    std::string BodyTerm;
    /// Opaque views hide what lies behind them; others leave the world visible.
    bool Opaque = true;
    bool BackButton = false;
    /// The manager whose screen this stands in for ("ShopManager"): until that screen exists, its
    /// view bindings ("ShopManager.Run", "ShopManager.OnShowFinish") are registered here and set up
    /// nothing, so the flow graph's calls are answered on purpose. A real manager's bindings win.
    std::string StandsInFor;
};

Engine::GameObject& BuildPlaceholderView(Engine::Scene& scene, Engine::RectTransform* canvas,
                                         const PlaceholderView& view);

}  // namespace Quorvel
