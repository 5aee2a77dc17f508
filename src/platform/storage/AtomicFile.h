#pragma once
// The one way files are written: to a temporary file in the same directory,
// flushed to disk, then renamed over the target. A crash or a failed write
// leaves either the old file or the new one, never a torn file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Engine {

struct FileResult {
    bool ok = false;
    std::string error;  // what failed and where, for the log
};

namespace AtomicFile {
/// Replaces `path` with `bytes`. The parent directory must exist. On failure
/// the old file (if any) is untouched and no temporary file is left behind.
FileResult Write(const std::filesystem::path& path, std::string_view bytes);
/// Whole file as bytes; nullopt (and `error` filled) when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);

/// Removes the temporary files that writes cut short by a crash or a kill
/// left in `dir` ("<name>.tmp<pid>-<n>" of a process no longer running);
/// gives how many went.
int RemoveOrphans(const std::filesystem::path& dir);

/// Where the next Write is made to fail; tests use it to prove a failed write
/// keeps the old file. `Write` fails after half the bytes reached the temporary file.
enum class Fault { None, Open, Write, Sync, Rename };
/// One shot: applies to the next Write only, then resets to None.
void InjectFaultForTesting(Fault fault);
}  // namespace AtomicFile

}  // namespace Quorvel::Engine
