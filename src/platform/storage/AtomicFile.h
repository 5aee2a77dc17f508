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
FileResult Write(const std::filesystem::path& path, std::string_view bytes);
/// Whole file as bytes; nullopt (and `error` filled) when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);
}  // namespace AtomicFile

}  // namespace Quorvel::Engine
