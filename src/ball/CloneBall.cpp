/*
 * Idle clone balls wait in one shared queue: OnDisable adds at the back and Take removes from the
 * front, dropping entries that are gone or being destroyed.
 */
#include "ball/CloneBall.h"

#include "platform/core/GameObject.h"

namespace Quorvel {

CloneBall* CloneBall::Take() {
    while (!ListPool.empty()) {
        CloneBall* ball = ListPool.front().Get();
        ListPool.pop_front();
        if (ball && !ball->Owner().IsDestroying()) return ball;
    }
    return nullptr;
}

void CloneBall::OnDisable() {
    if (Owner().IsDestroying()) return;
    for (const Engine::Ref<CloneBall>& r : ListPool) {
        // A second entry for the same ball would let Take hand it out twice.
        if (r == this) return;
    }
    ListPool.emplace_back(this);
}

}  // namespace Quorvel
