/*
 * Judges command-line input before a run starts. The directory checks answer with a phrase that
 * reads on after the path the caller prints, and use error codes so that a bad path becomes text,
 * not an exception.
 */
#include "app/CommandChecks.h"

#include <unistd.h>

#include <fmt/format.h>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace Quorvel::App {

CLI::Validator FiniteRange(double min, double max) {
    return CLI::Validator(
        [min, max](const std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // Empty text needs its own test: strtod would stop where it began, which is also the
            // end, and give 0. Otherwise the whole text must be used, so 0.5x is refused; 1e999
            // overflows to infinity and is refused too.
            if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
                return fmt::format("{} is not a finite number", text);
            }
            if (value < min || value > max) return fmt::format("{} is not in [{} - {}]", text, min, max);
            return {};
        },
        fmt::format("FLOAT in [{} - {}]", min, max));
}

std::optional<std::string> DataDirectoryProblem(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        return ec ? fmt::format("cannot be made a directory: {}", ec.message()) : std::string("is not a directory");
    }
    // Creating files in a directory takes search permission (X_OK) as well as write permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return std::string("is not writable: saves could not be kept");
    return std::nullopt;
}

std::optional<std::string> ContentDirectoryProblem(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return std::string("is not a directory");
    for (const char* file : {"chapters/library.json", "ui/flow.json", "locale/en.json"}) {
        if (!std::filesystem::is_regular_file(dir / file, ec)) return fmt::format("holds no {}", file);
    }
    return std::nullopt;
}

ScratchDataDirectory::ScratchDataDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-dev-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs a writable buffer. On failure path stays
    // empty and the destructor removes nothing.
    if (::mkdtemp(pattern.data())) path = pattern;
}

ScratchDataDirectory::~ScratchDataDirectory() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

}  // namespace Quorvel::App
