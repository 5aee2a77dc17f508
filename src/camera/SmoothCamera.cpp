/*
 * Places this transform relative to its target, through SmoothDamp or directly.
 */
#include "camera/SmoothCamera.h"

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

void SmoothCamera::Snap() {
    // SmoothDamp carries this velocity from frame to frame, so without clearing it the next damped
    // step would start with the old motion.
    velocity = {};
    if (Engine::GameObject* t = Target.Get())
        GetTransform().SetLocalPosition(t->GetTransform().LocalPosition() + offset);
}

void SmoothCamera::LateUpdate() {
    Engine::GameObject* t = Target.Get();
    if (!t) return;
    toGo = t->GetTransform().LocalPosition() + offset;
    const Engine::Vec3 current = GetTransform().LocalPosition();
    // Only the y gap decides: a target that moves just in x or z is followed at once, undamped.
    if (MoveSmooth && std::fabs(current.y - toGo.y) >= 0.01f) {
        GetTransform().SetLocalPosition(Engine::Mathf::SmoothDamp(
            current, toGo, velocity, Smoothness, std::numeric_limits<float>::infinity(), Engine::Time::DeltaTime()));
    } else {
        GetTransform().SetLocalPosition(toGo);
    }
}

}  // namespace Quorvel
