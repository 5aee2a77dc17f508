/*
 * Declares the heart counter's seam, with a plain IHeartCounter as fallback, and fetches it from
 * the current state.
 */
#include "items/ItemSeams.h"

#include <memory>

#include "state/GameState.h"

namespace Quorvel {

void DeclareItemSeams(GameState& state) {
    state.Seams.Declare("IHeartCounter", std::make_unique<IHeartCounter>());
}

IHeartCounter& HeartCounter() {
    return GameState::Current().Seams.Get<IHeartCounter>();
}

}  // namespace Quorvel
