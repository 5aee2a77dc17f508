/*
 * Counts penetrations down and clears out the child objects when the count is used up on the Pass
 * layer.
 */
#include "ball/BallParent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "types/ELayer.h"

namespace Quorvel {

void BallParent::SubtractPenatrationCount() {
    // Tests the value before the decrement; off the Pass layer the count may go below zero.
    const int before = penatrationCount--;
    if (before > 1 || Owner().Layer() != LayerIndex(ELayer::Pass)) return;
    penatrationCount = 0;
    // A copy of the list, so destroying children cannot disturb the loop.
    const std::vector<Engine::Transform*> children = GetTransform().Children();
    for (Engine::Transform* child : children) child->Owner().Destroy();
}

}  // namespace Quorvel
