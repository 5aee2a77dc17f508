#pragma once
// A piece of the game state that a layer above game_core defines (the run,
// the screens). The GameState owns one of each installed part; the layer that
// defines a part installs it when the state is made (InstallPlayParts,
// InstallMetaParts) and reads it through its owner's State().

namespace Quorvel {

class GamePart {
public:
    virtual ~GamePart() = default;
};

}  // namespace Quorvel
