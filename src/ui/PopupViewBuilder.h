#pragma once
// Every popup of the game, built under `canvas` (a canvas drawn above the
// views) and registered by name with PopupManager and the UI flow. Popups
// start hidden. The names are those the game shows them by
// (PopupManager::ShowPopup) and the flow graph's popup entries.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

namespace PopupNames {
inline constexpr std::array<std::string_view, 4> Toasts = {"LackOfCurrencyToast", "MaxLevelToast", "NoMoreAdsToast",
                                                           "TryAgainToast"};
/// Titled message popups whose contents belong to other screens.
inline constexpr std::array<std::string_view, 2> Messages = {"ChapterSelectPopup", "SaveKeptAsidePopup"};
}  // namespace PopupNames

/// The shared frame of a popup: a dimmed screen with a glowing panel and its title. The root starts inactive,
/// so the popup's own component wakes only when the popup is first shown.
struct PopupFrameParts {
    Engine::GameObject& Root;
    Engine::Image& Panel;
};
PopupFrameParts BuildPopupFrame(Engine::Scene& scene, std::string_view name, Engine::RectTransform* parent,
                                Engine::Vec2 size, Engine::Color accent, const std::string& titleTerm);
/// A wide button at the bottom of a popup's panel, named after its role.
Engine::Button& BuildPopupBottomButton(Engine::Scene& scene, Engine::Image& panel, const char* name, const char* term,
                                       Engine::Color accent, float x = 0, float width = 560);
/// Registers the popup's root with the popup manager and the UI flow under `name`.
void RegisterPopup(std::string_view name, Engine::GameObject& root);

/// Builds the popup manager and every popup; returns the manager's object.
Engine::GameObject& BuildPopups(Engine::Scene& scene, Engine::RectTransform* canvas);

}  // namespace Quorvel
