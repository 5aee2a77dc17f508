#pragma once
// One logging family for the whole program. Each line has a level, a category
// (the subsystem: "Save", "Physics", ...) and plain text. Debug lines are
// compiled out of release builds. Tests capture lines with LogCapture.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string category;
    std::string text;
};

namespace Log {
void Write(LogLevel level, std::string_view category, std::string_view text);
/// Lowest level written to standard error (captures see every level).
void SetConsoleLevel(LogLevel level);

template <class... A>
void Info(std::string_view category, fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Info, category, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Warning(std::string_view category, fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Warning, category, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Error(std::string_view category, fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Error, category, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Debug([[maybe_unused]] std::string_view category, [[maybe_unused]] fmt::format_string<A...> f,
           [[maybe_unused]] A&&... args) {
#ifndef QUORVEL_RELEASE
    Write(LogLevel::Debug, category, fmt::format(f, std::forward<A>(args)...));
#endif
}
}  // namespace Log

/// Records every line written while it is alive (nesting allowed).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    /// True when some line of this level contains `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view, std::string_view);
    std::vector<LogLine> lines;
};

}  // namespace Quorvel::Engine
