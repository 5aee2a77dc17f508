/*
 * Copies the target's local rotation every frame and snaps it near the stops; the lock check comes
 * first and works without a target.
 */
#include "ball/GhostFlipper.h"

#include "ball/FlipperParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void GhostFlipper::Update() {
    const FlipperParent* flipper = Flipper.Get();
    if (flipper && flipper->IsStucked()) {
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        return;
    }
    const Engine::GameObject* target = targetFlipper.Get();
    if (!target) return;
    euler = target->GetTransform().LocalEulerAngles();
    // Both bounds are exclusive, so the default (0, 0) matches no angle. Unlike FlipperParent's
    // intervals, these do not wrap through 0.
    if (euler.z > rangeToMin.x && euler.z < rangeToMin.y)
        euler.z = minZ;
    else if (euler.z > rangeToMax.x && euler.z < rangeToMax.y)
        euler.z = maxZ;
    GetTransform().SetLocalEulerAngles(euler);
}

}  // namespace Quorvel
