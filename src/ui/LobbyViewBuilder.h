#pragma once
// The lobby view and its controller. BuildLobbyView creates the view "Lobby"
// under the main canvas (registered with the UI flow; it starts hidden) and
// the always-active "LobbyManager" object holding LobbyManager, wired to the
// view's chapter selectors, start button, equipped-item display, currency
// counters and menu badges. `cage` is the anchor the lobby ball spawns under
// (BuildLobbyCage's "Cage"); it may be null (no ball then).

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

namespace LobbyViewNames {
inline constexpr std::string_view Lobby = "Lobby";
/// Flow messages of the lobby's own buttons (authored in content/ui/flow.json).
inline constexpr std::string_view BackToLobby = "BACK_TO_LOBBY";
inline constexpr std::string_view ShowSettings = "SHOW_POPUP_SETTINGS";
}  // namespace LobbyViewNames

Engine::GameObject& BuildLobbyView(Engine::Scene& scene, Engine::RectTransform* canvas, Engine::Transform* cage);

}  // namespace Quorvel
