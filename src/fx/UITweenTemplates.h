#pragma once
// Assembly of the UI effects.
//
//   RegisterUITweenTemplates(registry);
//     "UIFX.ClearText", "UIFX.ComboText"         punch texts (pooled through Show())
//     "UIFX.ClearParticle", "UIFX.ComboParticle" the bursts behind them
//   BuildFullScreenFader(scene, canvasRect)      a covering fader, switched off at start
//   BuildBackgroundGrid(scene, parent)           the grid controller with its lines (world space)
//
// Colours, sizes and texts come from content "templates/uitween.json"; a
// missing or damaged file logs an error and the built-in neon look is used.

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

namespace UITweenTemplateNames {
inline constexpr std::string_view ClearText = "UIFX.ClearText";
inline constexpr std::string_view ComboText = "UIFX.ComboText";
inline constexpr std::string_view ClearParticle = "UIFX.ClearParticle";
inline constexpr std::string_view ComboParticle = "UIFX.ComboParticle";
}  // namespace UITweenTemplateNames

void RegisterUITweenTemplates(Engine::TemplateRegistry& registry);

/// A fader stretched over `parent` (a canvas rectangle; null makes a root element).
Engine::GameObject& BuildFullScreenFader(Engine::Scene& scene, Engine::RectTransform* parent);

/// The background grid's controller object with its lines, initialized and idle.
Engine::GameObject& BuildBackgroundGrid(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
