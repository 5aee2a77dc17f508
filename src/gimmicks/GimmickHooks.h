#pragma once
// What gimmicks need from the play controller, which starts after them: the
// factor it applies to every impulse a gimmick gives the ball. The default
// keeps gimmicks at their authored strength until the play controller sets
// it. Tests set it too and put the default back (RestoreDefaults).

#include <functional>

namespace Quorvel {

struct GimmickHooks {
    /// The play controller's BounceScaler. Default 1.
    static inline std::function<float()> BounceScaler;

    static float CallBounceScaler() { return BounceScaler ? BounceScaler() : 1.0f; }
    static void RestoreDefaults() { BounceScaler = nullptr; }
};

}  // namespace Quorvel
