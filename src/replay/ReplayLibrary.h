#pragma once
// The replays kept beside the saves, in the data directory's "replays"
// folder: the last KeptRuns runs ("run-<n>.qvr", n counting up) and the
// fastest chapter clear of each chapter in time attack ("best-ta-<chapter>.qvr").
// Files are written atomically, like the saves.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/ReplayRecord.h"

namespace Quorvel::ReplayLibrary {

inline constexpr std::size_t KeptRuns = 10;

std::filesystem::path Folder(const std::filesystem::path& dataDir);

struct KeepResult {
    /// The run's file; empty when it could not be written (Error says why).
    std::filesystem::path RunFile;
    /// Set when the run became its chapter's best time attack.
    bool NewBest = false;
    std::string Error;
};
/// Writes `record` as the newest run, drops the oldest past KeptRuns, and keeps it as its
/// chapter's best when it is a time attack that cleared the chapter faster than the kept one.
KeepResult Keep(const std::filesystem::path& dataDir, const ReplayRecord& record, bool clearedChapter);

/// The save files of the data directory as they are now (its plain files; none when together they pass
/// the size a replay may carry).
std::vector<ReplaySaveFile> SnapshotSaves(const std::filesystem::path& dataDir);
/// Writes `saves` into `dataDir` (a fresh directory for playback).
bool RestoreSaves(const std::filesystem::path& dataDir, const std::vector<ReplaySaveFile>& saves, std::string& error);
/// A hash of the authored content under `root` (its data files, not its fonts), by relative path and bytes.
std::uint64_t ContentFingerprint(const std::filesystem::path& root);

/// Reads and checks a replay file; the error names the file and what is wrong.
struct LoadResult {
    std::optional<ReplayRecord> Record;
    std::string Error;
};
LoadResult Load(const std::filesystem::path& file);

}  // namespace Quorvel::ReplayLibrary
