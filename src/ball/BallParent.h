#pragma once
// A penetration counter that enemy cores and layers decrement when the
// piercing ball (an object on the Pass layer) touches them.

#include "platform/core/Component.h"

namespace Quorvel {

class BallParent : public Engine::Component {
public:
    int penatrationCount = 0;

    /// One fewer; once the count was 1 or less while this object is on the Pass
    /// layer, the count is cleared and every child object is destroyed.
    void SubtractPenatrationCount();
};

}  // namespace Quorvel
