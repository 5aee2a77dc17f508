#pragma once
// The boot check that every button of the built screens answers a tap with a
// sound: a button without a ButtonAudioPlayer is silent, which a player takes
// for a dead control. Buttons whose own rule plays the sound carry a silent
// player on purpose and pass.

#include <string>
#include <vector>

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel::App {

/// One line per button without a player, named by its path: "button MainCanvas/Lobby/MenuBar/ShopButton".
std::vector<std::string> FindSilentButtons(const Engine::Scene& scene);

/// Logs every silent button; true when there is none.
bool AuditButtonSounds(const Engine::Scene& scene);

}  // namespace Quorvel::App
