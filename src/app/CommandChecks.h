#pragma once
// Checks the command line makes before anything plays: directories that must
// be usable, numbers that must be finite, and the scratch data directory of
// developer runs, which never touch the player's own saves.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace Quorvel::App {

/// A number within [min, max]; NaN and infinities are refused (a plain range check lets NaN through).
CLI::Validator FiniteRange(double min, double max);

/// Nothing when `dir` is (or could be made) a writable directory, else what is wrong with it.
std::optional<std::string> DataDirectoryProblem(const std::filesystem::path& dir);
/// Nothing when `dir` holds the game's content, else what is wrong with it.
std::optional<std::string> ContentDirectoryProblem(const std::filesystem::path& dir);

/// A fresh directory under the system's temporary directory, removed with its files when it goes.
class ScratchDataDirectory {
public:
    ScratchDataDirectory();
    ~ScratchDataDirectory();
    ScratchDataDirectory(const ScratchDataDirectory&) = delete;
    ScratchDataDirectory& operator=(const ScratchDataDirectory&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Quorvel::App
