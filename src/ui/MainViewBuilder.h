#pragma once
// The screens of the main scene "Game". BuildMainScreens loads the UI flow
// graph (content/ui/flow.json), installs the chapter skins, and builds:
//   - a world camera when the scene has no camera rig yet;
//   - the main canvas with every view, registered with the UI flow: "Lobby"
//     (with LobbyManager), and the placeholders "Play", "Result",
//     "TimeAttackResult", "CutScene", "Bonus", "Hyper" (upgrade screen) and
//     "Shop", whose contents their own screens fill in later;
//   - the lobby's ball cage (world space);
//   - the popup canvas with PopupManager and every popup.
// The lobby view shows on the first frame (LobbyManager::Start). A language
// the player chose in the settings is restored and every later choice stored.

#include "platform/core/Scene.h"

namespace Quorvel {

void BuildMainScreens(Engine::Scene& scene);

}  // namespace Quorvel
