/*
 * Turns finished records into files and back, and gathers from disk what a record carries. Keep
 * encodes a record once and writes the same bytes as the next numbered run and, if it qualifies,
 * as the chapter's best, using Load to compare with the best already there. SnapshotSaves and
 * RestoreSaves are opposites: one reads the save files into memory, the other writes them out.
 * Directory listings are sorted before use, since their order is unspecified.
 */
#include "replay/ReplayLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "replay/ReplayFormat.h"

namespace Quorvel::ReplayLibrary {

namespace fs = std::filesystem;

namespace {

/// The n of "run-<n>.qvr"; nullopt for any other name.
std::optional<unsigned long long> RunNumber(const fs::path& file) {
    const std::string name = file.filename().string();
    // Nine characters is the shortest match: four for the prefix, four for the extension and one
    // digit. "run-12.qvr" has 10, so substr takes 2 characters from position 4 and gives "12".
    if (name.size() < 9 || name.rfind("run-", 0) != 0 || file.extension() != ".qvr") return std::nullopt;
    const std::string digits = name.substr(4, name.size() - 8);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoull(digits);
}

// Oldest run first. Pairs sort by number before path, so run-9 comes before run-10, which sorting
// by name would reverse. A folder that cannot be opened yields an empty list.
std::vector<std::pair<unsigned long long, fs::path>> KeptRunFiles(const fs::path& folder) {
    std::vector<std::pair<unsigned long long, fs::path>> runs;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (const auto n = RunNumber(entry.path())) runs.emplace_back(*n, entry.path());
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

}  // namespace

std::vector<ReplaySaveFile> SnapshotSaves(const fs::path& dataDir) {
    std::vector<ReplaySaveFile> saves;
    std::size_t total = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, ec)) {
        const std::string name = entry.path().filename().string();
        // Half-written temporaries and hidden files are not saves.
        if (!entry.is_regular_file(ec) || name.empty() || name[0] == '.' || entry.path().extension() == ".tmp")
            continue;
        std::optional<std::string> bytes = Engine::AtomicFile::Read(entry.path());
        if (!bytes) continue;
        // The limit covers all the saves together and is checked before the file is added. Passing
        // it gives up the whole snapshot rather than carrying part of the player's state.
        total += bytes->size();
        if (total > ReplayFormat::MaxSaveBytes) {
            Engine::Log::Warning("Replay", "the saves in {} pass {} bytes; the replay carries none", dataDir.string(),
                                 ReplayFormat::MaxSaveBytes);
            return {};
        }
        saves.push_back({name, std::move(*bytes)});
    }
    std::sort(saves.begin(), saves.end(),
              [](const ReplaySaveFile& a, const ReplaySaveFile& b) { return a.Name < b.Name; });
    return saves;
}

// Stops at the first failed write. Files written before it stay in place, and error is set only on
// failure.
bool RestoreSaves(const fs::path& dataDir, const std::vector<ReplaySaveFile>& saves, std::string& error) {
    for (const ReplaySaveFile& save : saves) {
        if (const Engine::FileResult written = Engine::AtomicFile::Write(dataDir / save.Name, save.Bytes);
            !written.ok) {
            error = written.error;
            return false;
        }
    }
    return true;
}

std::uint64_t ContentFingerprint(const fs::path& root) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path relative = fs::relative(it->path(), root, ec);
        // Only a top-level fonts folder is skipped; one of that name deeper down is hashed like
        // other content.
        if (relative.empty() || *relative.begin() == "fonts") continue;
        files.push_back(relative);
    }
    std::sort(files.begin(), files.end());
    std::uint64_t hash = ReplayFormat::Fnv1a("");
    for (const fs::path& relative : files) {
        // Each call continues from the previous hash, so paths, bytes and file order all count. A
        // file that cannot be read adds only its path.
        hash = ReplayFormat::Fnv1a(relative.generic_string(), hash);
        if (const std::optional<std::string> bytes = Engine::AtomicFile::Read(root / relative))
            hash = ReplayFormat::Fnv1a(*bytes, hash);
    }
    return hash;
}

fs::path Folder(const fs::path& dataDir) {
    return dataDir / "replays";
}

LoadResult Load(const fs::path& file) {
    LoadResult result;
    std::string error;
    const std::optional<std::string> bytes = Engine::AtomicFile::Read(file, &error);
    if (!bytes) {
        result.Error = fmt::format("replay {}: cannot be read: {}", file.string(), error);
        return result;
    }
    ReplayFormat::DecodeResult decoded = ReplayFormat::Decode(*bytes, file.string());
    result.Record = std::move(decoded.Record);
    result.Error = std::move(decoded.Error);
    return result;
}

KeepResult Keep(const fs::path& dataDir, const ReplayRecord& record, bool clearedChapter) {
    KeepResult result;
    const std::string bytes = ReplayFormat::Encode(record);
    if (bytes.empty()) {
        result.Error = "the run is larger than a replay may be; it is not kept";
        return result;
    }
    const fs::path folder = Folder(dataDir);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        result.Error = fmt::format("replays folder {} cannot be made: {}", folder.string(), ec.message());
        return result;
    }
    auto runs = KeptRunFiles(folder);
    // Counts on from the highest kept number, not from how many files there are: with runs 3 and 7
    // left, the next is 8.
    const unsigned long long next = runs.empty() ? 1 : runs.back().first + 1;
    const fs::path file = folder / fmt::format("run-{}.qvr", next);
    if (const Engine::FileResult written = Engine::AtomicFile::Write(file, bytes); !written.ok) {
        result.Error = written.error;
        return result;
    }
    result.RunFile = file;
    // The new file counts toward KeptRuns: with eleven entries and a limit of ten, only index 0,
    // the oldest, is removed. Adding KeptRuns to i, rather than subtracting it from the size,
    // keeps the unsigned value from wrapping when there are fewer runs.
    runs.emplace_back(next, file);
    // The oldest go once the newest is safely written.
    for (std::size_t i = 0; i + KeptRuns < runs.size(); ++i) fs::remove(runs[i].second, ec);

    if (!record.TimeAttack || !clearedChapter) return result;
    const fs::path best = folder / fmt::format("best-ta-{}.qvr", record.Chapter);
    if (fs::exists(best, ec)) {
        const LoadResult kept = Load(best);
        // A tie keeps the older file: 61.5 seconds against a kept 61.5 returns here with NewBest
        // still false.
        if (kept.Record && kept.Record->ClockSeconds <= record.ClockSeconds) return result;
        if (!kept.Record) Engine::Log::Warning("Replay", "{}; the new best run takes its place", kept.Error);
    }
    if (const Engine::FileResult written = Engine::AtomicFile::Write(best, bytes); !written.ok) {
        result.Error = written.error;
        return result;
    }
    result.NewBest = true;
    return result;
}

}  // namespace Quorvel::ReplayLibrary
