#pragma once
// The lobby's world-space pieces, built from content/templates/lobby.json:
//   "Lobby.Ball"                  the ball the player flicks around the cage
//   BuildLobbyCage(scene, parent) the cage: four glowing walls with colliders
//                                 and a camera of its own, away from the play
//                                 field, present only while the lobby view is
// A missing or damaged file logs an error naming the file and field and the
// built-in look is used.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "types/EBallName.h"

namespace Quorvel {

namespace LobbyTemplates {
inline constexpr const char* Ball = "Lobby.Ball";
/// Colours the lobby ball for a skin.
void ApplyBallSkin(Engine::GameObject& ball, EBallName skin);
}  // namespace LobbyTemplates

void RegisterLobbyTemplates(Engine::TemplateRegistry& registry);

/// The cage's root (always active); its child "Cage" is the spawn anchor of the lobby ball.
Engine::GameObject& BuildLobbyCage(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
