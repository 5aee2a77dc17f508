#pragma once
// Reading files that come from outside the program (saves, settings, content,
// anything a player or a tool may have edited): only regular files are opened,
// never a FIFO, a device or a directory, and the size is checked before a byte
// is read, so a huge or endless file costs nothing but the refusal.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Quorvel::Engine::BoundedFile {

/// Sizes the readers allow. Real files are far smaller; the limits only stop
/// a damaged or hostile file from taking the memory and time of the game.
inline constexpr std::size_t SaveBytes = 1u << 20;
inline constexpr std::size_t SettingsBytes = 1u << 20;
inline constexpr std::size_t ContentBytes = 8u << 20;
inline constexpr std::size_t ScriptBytes = 1u << 20;

enum class EFailure { None, Missing, NotRegular, TooLarge, Unreadable };

struct Result {
    std::optional<std::string> Bytes;
    EFailure Failure = EFailure::None;
    std::string Error;  // what is wrong and where, naming the path
};

/// The whole file when it is a regular file of at most `maxBytes` bytes.
Result Read(const std::filesystem::path& path, std::size_t maxBytes);

/// As Read, with the reason in `error`.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t maxBytes,
                                    std::string* error = nullptr);

}  // namespace Quorvel::Engine::BoundedFile
