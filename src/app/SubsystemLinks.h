#pragma once
// The seams through which subsystems reach each other without including each
// other's headers, where the assembly is the one that knows both sides: the
// ball asks what enemy part it touched, the ghost detector disables weapons,
// the controls push with the force balance and slow the music, the stage warp
// fades the screen, the heart item reads the heart counter. Installed with
// every game state (InstallGameSeams).

namespace Quorvel {
class GameState;
}

namespace Quorvel::App {

void LinkSubsystems(GameState& state);

}  // namespace Quorvel::App
