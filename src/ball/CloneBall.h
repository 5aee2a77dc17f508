#pragma once
// A clone ball of the clone item. Clone balls are never destroyed by the
// pool: when one becomes inactive it waits in ListPool until it is reused.

#include <deque>

#include "ball/BallController.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class CloneBall : public BallController {
public:
    /// Idle clone balls, oldest first; destroyed ones read null and are skipped by Take.
    static inline std::deque<Engine::Ref<CloneBall>> ListPool;

    /// The oldest idle clone ball (still inactive), or null when the pool is empty.
    static CloneBall* Take();

    void OnDisable() override;
};

}  // namespace Quorvel
