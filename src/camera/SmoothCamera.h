#pragma once
// The smoothing stage of the camera rig: after each frame it chases the
// follower's local position plus `offset` with critically damped smoothing,
// and snaps when the vertical gap is under 0.01 (or smoothing is off).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Quorvel {

class SmoothCamera final : public Engine::Component {
public:
    bool MoveSmooth = true;
    /// The follower whose local position is chased.
    Engine::Ref<Engine::GameObject> Target;
    /// Smooth time in seconds.
    float Smoothness = 0.5f;
    Engine::Vec3 offset{0.0f, 0.0f, -360.0f};

    /// Drops the smoothing state and places the stage on its target now.
    void Snap();

    void LateUpdate() override;

private:
    Engine::Vec3 velocity;
    Engine::Vec3 toGo;
};

}  // namespace Quorvel
