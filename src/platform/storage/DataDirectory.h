#pragma once
// The per-application writable data directory (save files, settings).

#include <filesystem>
#include <string>

namespace Quorvel::Engine {

namespace DataDirectory {
/// The directory in use: the override if one was set, else the platform's
/// per-user application directory (created if missing).
std::filesystem::path Path();
/// Uses `dir` from now on (created if missing): `--data-dir`, tests.
void SetOverride(const std::filesystem::path& dir);
void ClearOverride();
}  // namespace DataDirectory

}  // namespace Quorvel::Engine
