#pragma once
// Connects the seams through which subsystems reach each other without
// including each other's headers (the ball asks what enemy part it touched,
// the ghost detector disables weapons). Called once per boot.

namespace Quorvel::App {

void LinkSubsystems();

}  // namespace Quorvel::App
