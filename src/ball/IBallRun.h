#pragma once
// What the ball, its zones and the gimmicks ask of the run controller: the
// run's speed and size factors. The run controller installs it while it lives;
// this base is the answer without a run: authored speeds and sizes.

#include "platform/core/Math.h"

namespace Quorvel {

class IBallRun {
public:
    virtual ~IBallRun() = default;
    /// 1 + the run's additional ball speed rate.
    virtual float BallSpeedWeight() { return 1.0f; }
    /// The scale a ball is given when it appears.
    virtual Engine::Vec3 BallScale() { return Engine::Vec3::One(); }
    /// Extra slowing of a catch zone.
    virtual float CatchZoneAdditionalSlowenValue() { return 0.0f; }
    /// The factor applied to every impulse a gimmick gives the ball.
    virtual float BounceScaler() { return 1.0f; }
};

}  // namespace Quorvel
