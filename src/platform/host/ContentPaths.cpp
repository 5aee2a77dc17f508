/*
 * Finds the content directory by trying candidates in order and caches the answer. ContentPath
 * asks ContentDirectory, which calls Resolve only while the cache is empty. The override and the
 * cache are file-level variables without a lock, shared by all callers in the process.
 */
#include "platform/host/ContentPaths.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace Quorvel::Engine {
namespace {

std::filesystem::path explicitDirectory;
std::optional<std::filesystem::path> resolved;

bool IsContentDir(const std::filesystem::path& p) {
    std::error_code ec;
    // The error_code overload makes an inaccessible path count as no directory instead of
    // throwing.
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

std::filesystem::path ExecutableDirectory() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

std::filesystem::path Resolve() {
    if (!explicitDirectory.empty()) {
        if (!IsContentDir(explicitDirectory)) {
            Log::Warning("Content", "content directory \"{}\" does not exist", explicitDirectory.string());
        }
        // An explicit choice is returned even when missing; the search does not go on.
        return explicitDirectory;
    }
    if (const char* env = std::getenv("QUORVEL_CONTENT_DIR"); env && *env) {
        if (IsContentDir(env)) return env;
        Log::Warning("Content", "QUORVEL_CONTENT_DIR=\"{}\" is not a directory; searching elsewhere", env);
    }
    std::filesystem::path dir = ExecutableDirectory();
    // Tests the executable's own directory and up to four parents. A "content" directory without
    // "fonts" is passed over, and an empty start path skips the loop.
    for (int up = 0; up <= 4 && !dir.empty(); ++up) {
        if (IsContentDir(dir / "content") && std::filesystem::exists(dir / "content" / "fonts")) return dir / "content";
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
#ifdef QUORVEL_SOURCE_DIR
    if (IsContentDir(std::filesystem::path(QUORVEL_SOURCE_DIR) / "content")) {
        return std::filesystem::path(QUORVEL_SOURCE_DIR) / "content";
    }
#endif
    Log::Warning("Content", "no content directory found; using \"content\" in the working directory");
    return "content";
}

}  // namespace

void SetContentDirectory(const std::filesystem::path& directory) {
    explicitDirectory = directory;
    // Drops the cached result so that the next lookup sees the new override.
    resolved.reset();
}

std::filesystem::path ContentDirectory() {
    if (!resolved) resolved = Resolve();
    return *resolved;
}

std::filesystem::path ContentPath(std::string_view relative) {
    return ContentDirectory() / relative;
}

}  // namespace Quorvel::Engine
