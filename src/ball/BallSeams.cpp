/*
 * Registers a fallback object for each ball seam in a game state and fetches the seams from the
 * current state. DeclareBallSeams has to run on a state before the accessors are used with it.
 * They ask GameState::Current() at each call, so fetch a seam when needed instead of keeping the
 * reference across a change of state.
 */
#include "ball/BallSeams.h"

#include <memory>

#include "state/GameState.h"

namespace Quorvel {

void DeclareBallSeams(GameState& state) {
    state.Seams.Declare("IBallRun", std::make_unique<IBallRun>());
    state.Seams.Declare("IBallContacts", std::make_unique<IBallContacts>());
    state.Seams.Declare("IBallEffects", std::make_unique<IBallEffects>());
    state.Seams.Declare("IPlayfieldControls", std::make_unique<IPlayfieldControls>());
}

IBallRun& BallRun() {
    return GameState::Current().Seams.Get<IBallRun>();
}
IBallContacts& BallContacts() {
    return GameState::Current().Seams.Get<IBallContacts>();
}
IBallEffects& BallEffects() {
    return GameState::Current().Seams.Get<IBallEffects>();
}
IPlayfieldControls& PlayfieldControls() {
    return GameState::Current().Seams.Get<IPlayfieldControls>();
}

}  // namespace Quorvel
