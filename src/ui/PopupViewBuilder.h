#pragma once
// Every popup of the game, built under `canvas` (a canvas drawn above the
// views) and registered by name with PopupManager and the UI flow. Popups
// start hidden. The names are those the game shows them by
// (PopupManager::ShowPopup) and the flow graph's popup entries.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

namespace PopupNames {
inline constexpr std::array<std::string_view, 4> Toasts = {"LackOfCurrencyToast", "MaxLevelToast", "NoMoreAdsToast",
                                                           "TryAgainToast"};
/// Titled message popups whose contents belong to other screens.
inline constexpr std::array<std::string_view, 4> Messages = {"RandomBoxRatioPopup", "BuyCurrencyPopup", "SkinBuyPopup",
                                                            "ChapterSelectPopup"};
}  // namespace PopupNames

/// Builds the popup manager and every popup; returns the manager's object.
Engine::GameObject& BuildPopups(Engine::Scene& scene, Engine::RectTransform* canvas);

/// The frame every popup is built in: a dimmed screen (the root, inactive until shown) with a glowing panel of
/// `size` and its translated title. Children go on the panel.
struct PopupFrameParts {
    Engine::GameObject& Root;
    Engine::Image& Panel;
};
PopupFrameParts BuildPopupFrame(Engine::Scene& scene, std::string_view name, Engine::RectTransform* parent,
                                Engine::Vec2 size, Engine::Color accent, const std::string& titleTerm);

}  // namespace Quorvel
