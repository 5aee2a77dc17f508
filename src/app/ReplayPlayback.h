#pragma once
// Plays a recorded run back on a fresh copy of the player's saves in a
// temporary data directory (removed afterwards), on the virtual clock with
// the recorded frame lengths, headless or in a window paced to real time.
// The run starts as the lobby starts it; the controls then take their actions
// from the tape. The result says how the run ended and its final fingerprint.

#include <cstdint>
#include <string>

#include "replay/ReplayRecord.h"

namespace Quorvel::App {

struct ReplayPlaybackOptions {
    /// Show the playback in a window (else headless).
    bool window = false;
    /// Headless: written after the run's end (or when it stopped).
    std::string screenshot;
};

struct ReplayPlaybackResult {
    bool Finished = false;
    std::string Outcome;
    std::uint64_t Fingerprint = 0;
    /// Set when the playback could not run or stopped before the run's end.
    std::string Error;
};

ReplayPlaybackResult PlayBack(const ReplayRecord& record, const ReplayPlaybackOptions& options = {});

}  // namespace Quorvel::App
