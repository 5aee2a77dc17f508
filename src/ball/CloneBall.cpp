/*
 * Runs a first-in, first-out pool: a disabled clone joins the back of the shared deque, and Take
 * pops from the front until it finds a usable one.
 */
#include "ball/CloneBall.h"

#include "ball/CloneBallState.h"
#include "platform/core/GameObject.h"
#include "state/GameState.h"

namespace Quorvel {

CloneBall* CloneBall::Take() {
    while (!State().ListPool.empty()) {
        CloneBall* ball = State().ListPool.front().Get();
        State().ListPool.pop_front();
        if (ball && !ball->Owner().IsDestroying()) return ball;
    }
    return nullptr;
}

void CloneBall::OnDisable() {
    if (Owner().IsDestroying()) return;
    for (const Engine::Ref<CloneBall>& r : State().ListPool) {
        // Queued twice, one clone could be handed out twice.
        if (r == this) return;
    }
    State().ListPool.emplace_back(this);
}

CloneBallState& CloneBall::State() {
    return CurrentPart<CloneBallState>();
}

}  // namespace Quorvel
