#pragma once
// The boot check of the game's wiring. A lower layer reaches a higher one
// through a seam (an interface in the game state with a fallback); the UI flow
// graph reaches managers through named bindings. A seam left on its fallback
// or a binding nobody registers would let the game pass its tests and still
// miss half its rules, so the boot audit names every seam, binding, view and
// popup with nothing behind it, and the game refuses to start while any is
// missing. Seams are listed by the game state itself (GameSeams::Missing).

#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Engine {
class UIFlow;
}

namespace Quorvel::App {

/// What is missing now, one line each: "seam IRunPopups", "binding LobbyManager.Run", "view Lobby",
/// "popup Tuto1Popup". Empty when the game is wired.
std::vector<std::string> FindMissingWiring(const Engine::UIFlow& flow);

/// Logs every missing piece by name; true when nothing is missing.
bool AuditWiring(const Engine::UIFlow& flow);

}  // namespace Quorvel::App
