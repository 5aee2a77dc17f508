#pragma once
// Assembly of the game's scenes: the loading scene "Loading", which holds the
// main scene "Game" back until the trusted clock is ready (or its time limit
// passes), and the main scene itself. Scene builders run inside a
// construction scope, so every object is configured before its hooks run.

namespace Quorvel::Engine {
class Runtime;
}

namespace Quorvel::App {

inline constexpr const char* LoadingSceneName = "Loading";

/// Registers both scenes, loads the game's content and starts the loading scene.
void BootGame(Engine::Runtime& runtime);

}  // namespace Quorvel::App
