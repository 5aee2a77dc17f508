#pragma once
// The assembly's half of the seams: every interface a lower layer declares in
// the game state gets the higher layer's implementation here, once per new
// state. The boot check names any seam this leaves on its fallback.

namespace Quorvel {
class GameState;
}

namespace Quorvel::App {

void InstallGameSeams(GameState& state);

}  // namespace Quorvel::App
