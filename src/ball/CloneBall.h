#pragma once
// A clone ball of the clone item. Clone balls are never destroyed by the
// pool: when one becomes inactive it waits in ListPool until it is reused.

#include <deque>

#include "ball/BallController.h"
#include "platform/core/Ref.h"

namespace Quorvel {

struct CloneBallState;

class CloneBall : public BallController {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static CloneBallState& State();

    /// The oldest idle clone ball (still inactive), or null when the pool is empty.
    static CloneBall* Take();

    void OnDisable() override;
};

}  // namespace Quorvel
