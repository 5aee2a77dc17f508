/*
 * Finds the game state through the current Runtime, which owns it as a system, and sets up a new
 * one with its core parts and seams.
 */
#include "state/GameState.h"

#include "data/PlayDataManagerState.h"
#include "data/PlayDataSeams.h"
#include "data/RecordManagerState.h"
#include "framework/EffectPoolsState.h"
#include "framework/FrameworkSeams.h"
#include "framework/TimeScaleManagerState.h"
#include "platform/core/Runtime.h"
#include "time/WorldTimeAPIRecieverState.h"

namespace Quorvel {

GameState* GameState::CurrentOrNull() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime ? runtime->GetSystem<GameState>() : nullptr;
}

GameState& GameState::Current() {
    GameState* state = CurrentOrNull();
    assert(state &&
           "GameState::Current: the current Runtime has no GameState; InstallGame (app) or "
           "GameTestRuntime (tests) adds it");
    return *state;
}

GameState& InstallGameState(Engine::Runtime& runtime) {
    // A second state is refused, because lookups by type expect one per Runtime.
    assert(!runtime.GetSystem<GameState>() && "InstallGameState: this Runtime has a GameState already");
    GameState& state = runtime.AddSystem<GameState>();
    state.Install<TimeScaleManagerState>();
    state.Install<WorldTimeAPIRecieverState>();
    state.Install<PlayDataManagerState>();
    state.Install<RecordManagerState>();
    state.Install<EffectPoolsState>();
    // Higher layers can install implementations only after this, since GameSeams::Install asserts
    // on a seam that was not declared.
    DeclareFrameworkSeams(state);
    DeclarePlayDataSeams(state);
    return state;
}

// Needs a current Runtime with a GameState, as Current() asserts otherwise.
GameEvents& Events() {
    return GameState::Current().Events;
}

}  // namespace Quorvel
