#pragma once
// A Runtime with game_core's state only, for the tests of programs that link
// quorvel_game_core alone. Each test that builds one starts from a fresh state.

#include <utility>

#include "platform/core/Runtime.h"
#include "state/GameState.h"

namespace Quorvel {

class CoreTestRuntime : public Engine::Runtime {
public:
    explicit CoreTestRuntime(Engine::RuntimeOptions options = {}) : Engine::Runtime(std::move(options)) {
        InstallGameState(*this);
    }
    GameState& State() { return *GetSystem<GameState>(); }
};

}  // namespace Quorvel
