/*
 * Sends each log line to two places: the LogCapture objects alive at that moment, and one shared
 * spdlog logger on standard error. Captures add themselves to a common list when built and leave
 * it when destroyed. Write copies the line into them before the console applies its level filter.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace Quorvel::Engine {

namespace {
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

// Built once, on the first call: spdlog throws when a name is registered twice, so the creation
// has to stay behind the static. It starts at info, so debug lines reach only captures until
// SetConsoleLevel lowers it.
spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("quorvel");
        l->set_pattern("[%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view category, std::string_view text) {
    for (LogCapture* c : Captures()) c->lines.push_back({level, std::string(category), std::string(text)});
    Console().log(ToSpd(level), "{}: {}", category, text);
}

void Log::SetConsoleLevel(LogLevel level) {
    Console().set_level(ToSpd(level));
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& c = Captures();
    // Removal is by address, so captures may end in any order, not just last first.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace Quorvel::Engine
