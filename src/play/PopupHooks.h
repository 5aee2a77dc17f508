#pragma once
// What popups need from the run controller, which is assembled after them.
// Each hook has a safe default; the owner sets it when it is created and puts
// the default back when it goes (tests use RestoreDefaults).

#include <functional>

namespace Quorvel {

struct PopupHooks {
    /// The play controller's paused mark, set while the pause popup is open. Default: nothing.
    static inline std::function<void(bool)> SetPaused;
    /// Whether the stage timer has been started this stage. Default false.
    static inline std::function<bool()> TimeCalculating;

    static void CallSetPaused(bool paused) {
        if (SetPaused) SetPaused(paused);
    }
    static bool CallTimeCalculating() { return TimeCalculating ? TimeCalculating() : false; }

    static void RestoreDefaults() {
        SetPaused = nullptr;
        TimeCalculating = nullptr;
    }
};

}  // namespace Quorvel
