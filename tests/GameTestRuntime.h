#pragma once
// A Runtime with the whole game state (every layer's parts), as the assembly
// makes it. Each test that builds one starts from a fresh state.

#include <utility>

#include "platform/core/Runtime.h"
#include "play/PlayParts.h"
#include "state/GameState.h"
#include "ui/MetaParts.h"

namespace Quorvel {

class GameTestRuntime : public Engine::Runtime {
public:
    explicit GameTestRuntime(Engine::RuntimeOptions options = {}) : Engine::Runtime(std::move(options)) {
        GameState& state = InstallGameState(*this);
        InstallPlayParts(state);
        InstallMetaParts(state);
    }
    GameState& State() { return *GetSystem<GameState>(); }
};

}  // namespace Quorvel
