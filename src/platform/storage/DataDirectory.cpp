/*
 * Resolves the directory for the game's data: an override if one is set, otherwise a platform path
 * looked up on first use and cached. One mutex guards both values.
 */
#include "platform/storage/DataDirectory.h"

#include <SDL.h>

#include <mutex>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace Quorvel::Engine::DataDirectory {

namespace {

std::mutex mutex;
std::optional<std::filesystem::path> overrideDir;
std::optional<std::filesystem::path> platformDir;

void EnsureExists(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Storage", "cannot create data directory '{}': {}", dir.string(), ec.message());
}

std::filesystem::path PlatformPath() {
    char* pref = SDL_GetPrefPath("Quorvel", "Quorvel");
    if (pref) {
        // The path copies the string, so SDL's buffer can be freed before returning.
        std::filesystem::path dir(pref);
        SDL_free(pref);
        return dir;
    }
    // Without a per-user directory the game still runs; its data then lives
    // beside the working directory.
    std::filesystem::path fallback = std::filesystem::current_path() / "quorvel-data";
    Log::Error("Storage", "no per-user data directory ({}); using '{}'", SDL_GetError(), fallback.string());
    EnsureExists(fallback);
    return fallback;
}

}  // namespace

// Returns a copy, so the caller's path stays valid when another thread changes the override. The
// fallback is cached too, so a failed lookup is not retried.
std::filesystem::path Path() {
    std::lock_guard lock(mutex);
    if (overrideDir) return *overrideDir;
    if (!platformDir) platformDir = PlatformPath();
    return *platformDir;
}

void SetOverride(const std::filesystem::path& dir) {
    EnsureExists(dir);
    std::lock_guard lock(mutex);
    overrideDir = dir;
}

// The cached platform path is kept, so the next call returns to the same directory as before the
// override.
void ClearOverride() {
    std::lock_guard lock(mutex);
    overrideDir.reset();
}

}  // namespace Quorvel::Engine::DataDirectory
