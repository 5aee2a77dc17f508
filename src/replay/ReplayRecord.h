#pragma once
// Everything a replay file holds: what the run started from (seeds, content,
// version, the player's saves), its frame timeline and inputs, and how it
// ended (the final state fingerprint the playback must reach).

#include <cstdint>
#include <string>
#include <vector>

#include "replay/ReplayInput.h"

namespace Quorvel {

/// A run of equal frame lengths: `Count` frames of `Seconds` each.
struct ReplayFrameSpan {
    float Seconds = 0.0f;
    std::uint32_t Count = 0;

    bool operator==(const ReplayFrameSpan&) const = default;
};

/// One save file as it was when the run started.
struct ReplaySaveFile {
    std::string Name;
    std::string Bytes;

    bool operator==(const ReplaySaveFile&) const = default;
};

struct ReplayRecord {
    std::string GameVersion;
    std::uint64_t ContentFingerprint = 0;
    /// The seed the game was started with, and the one the run reseeded the generator with.
    std::uint64_t BootSeed = 1;
    std::uint64_t RunSeed = 0;
    /// The chapter the run started in (its number) and whether it was a time attack.
    int Chapter = 0;
    bool TimeAttack = false;
    int ScreenWidth = 720;
    int ScreenHeight = 1480;
    /// Physics time carried into the run's first frame, so the fixed steps fall where they fell.
    double FixedAccumulator = 0.0;
    std::vector<ReplaySaveFile> Saves;
    /// The length of the run's first frame (the one its setup ran in).
    float FirstFrameSeconds = 1.0f / 60.0f;
    /// The length of every frame after the run's first, in order.
    std::vector<ReplayFrameSpan> Frames;
    std::vector<ReplayInput> Inputs;
    /// How the run ended ("game_over", "time_out", "cleared_chapter", "ending", "abandon") and the
    /// fingerprint of its final state.
    std::string Outcome;
    std::uint64_t FinalFingerprint = 0;
    /// Seconds the run's clock counted (a time attack's result), and the run's score.
    double ClockSeconds = 0.0;
    int Score = 0;

    /// The number of frames the timeline covers after the run's first.
    std::uint64_t FrameCount() const;
    /// Adds one frame of `seconds` to the timeline.
    void AddFrame(float seconds);

    bool operator==(const ReplayRecord&) const = default;
};

}  // namespace Quorvel
