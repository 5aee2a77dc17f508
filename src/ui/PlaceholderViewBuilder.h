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
};

Engine::GameObject& BuildPlaceholderView(Engine::Scene& scene, Engine::RectTransform* canvas,
                                         const PlaceholderView& view);

}  // namespace Quorvel
