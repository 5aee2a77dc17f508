#pragma once
// Answers the framework needs from subsystems that start later than it does.
// Each hook has a default that keeps the framework safe when nobody has set
// it; the owning subsystem replaces it when it starts. Tests may set them too
// and must put the defaults back (RestoreDefaults).

#include <functional>

#include "types/EChapter.h"

namespace Quorvel {

struct FrameworkHooks {
    /// Set by the trusted clock: true once a trusted time has been fetched.
    /// Default false: the loading screen then waits for its time limit.
    static inline std::function<bool()> TrustedTimeIsValid;
    /// Set by the records of play: whether a chapter has been opened.
    /// Default false (nothing recorded).
    static inline std::function<bool(EChapter)> IsChapterOpen;
    /// Set by the player-data store: whether a tutorial popup was watched.
    /// Default true, so nobody is forced into the tutorial before the store exists.
    static inline std::function<bool(int)> WatchedTutorial;

    static bool CallTrustedTimeIsValid() { return TrustedTimeIsValid ? TrustedTimeIsValid() : false; }
    static bool CallIsChapterOpen(EChapter chapter) { return IsChapterOpen ? IsChapterOpen(chapter) : false; }
    static bool CallWatchedTutorial(int index) { return WatchedTutorial ? WatchedTutorial(index) : true; }

    static void RestoreDefaults() {
        TrustedTimeIsValid = nullptr;
        IsChapterOpen = nullptr;
        WatchedTutorial = nullptr;
    }
};

}  // namespace Quorvel
