#pragma once
// What the items need from the heart counter of the play screen, which is
// built beside them: its charged flag (`Work`), its spent flag (`Used`) and
// marking the revive spent. Each hook has a safe default (never charged,
// never spent); the counter's owner sets them when it starts. Tests set them
// too and put the defaults back (RestoreDefaults).

#include <functional>

namespace Quorvel {

struct ItemHooks {
    /// The heart counter has counted down to zero. Default false.
    static inline std::function<bool()> HeartCharged;
    /// The heart's revive was spent this run. Default false.
    static inline std::function<bool()> HeartUsed;
    /// Marks the revive spent. Default: nothing.
    static inline std::function<void()> MarkHeartUsed;

    static bool CallHeartCharged() { return HeartCharged ? HeartCharged() : false; }
    static bool CallHeartUsed() { return HeartUsed ? HeartUsed() : false; }
    static void CallMarkHeartUsed() {
        if (MarkHeartUsed) MarkHeartUsed();
    }

    static void RestoreDefaults() {
        HeartCharged = nullptr;
        HeartUsed = nullptr;
        MarkHeartUsed = nullptr;
    }
};

}  // namespace Quorvel
