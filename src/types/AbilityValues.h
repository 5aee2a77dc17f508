#pragma once
// The summed ability effects of one run, built fresh at run start from the
// player's ability levels and raised further by passive items.

#include "platform/core/DateTime.h"

namespace Quorvel {

struct AbilityValues {
    /// Added to every stage's time limit.
    Engine::TimeSpan AdditionalLimitTimeSpan;
    /// Number of hyper points.
    int FullHyperShotCount = 0;
    float AdditionalGoldEarningRate = 0.0f;
    /// Weakpoint exposure chance is 0.05 plus this.
    float AdditionalWeakpointDiscoverRate = 0.0f;
    /// Ball speed factor is 1 plus this.
    float AdditionalBallSpeedRate = 0.0f;
};

}  // namespace Quorvel
