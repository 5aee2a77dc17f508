/*
 * Keeps app events in memory and mirrors them to a local file, standing in for a network SDK.
 * Events are accepted only after Init; the first accepted one loads the lines left by earlier
 * runs, and each one then rewrites the file from the lines in memory. The Init completion takes
 * another path: it waits in the queue until Step drains it.
 */
#include "platform/services/LocalSocialSdk.h"

#include <chrono>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/AtomicFile.h"

namespace Quorvel::Engine {

namespace {

constexpr const char* Category = "Services";

std::string NowText() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) return runtime->Device().UtcNow().ToDebugString();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(now).count()).ToDebugString();
}

/// An event name as one field of a line: tabs and line breaks would split it.
std::string OneField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

LocalSocialSdk::LocalSocialSdk(std::filesystem::path file) : file(std::move(file)) {}

void LocalSocialSdk::Init(std::function<void(bool)> completion) {
    initialized = true;
    // Posted rather than called, so the caller is never re-entered from inside Init; IsInitialized
    // is already true when the completion runs.
    if (completion) queue.Post([completion = std::move(completion)] { completion(true); });
}

void LocalSocialSdk::ActivateApp() {
    if (!initialized) {
        Log::Warning(Category, "social SDK: ActivateApp before initialization; ignored");
        return;
    }
    Append(ActivateAppEvent, 1.0);
}

void LocalSocialSdk::LogAppEvent(const std::string& name, double value) {
    if (!initialized) {
        Log::Warning(Category, "social SDK: app event '{}' before initialization; ignored", name);
        return;
    }
    Append(OneField(name), value);
}

void LocalSocialSdk::Append(const std::string& name, double value) {
    if (!read) {
        // Set before the attempt, so a missing or unreadable file is not tried again on later
        // events. A missing file gives no warning.
        read = true;
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            std::string error;
            if (std::optional<std::string> text = AtomicFile::Read(file, &error)) {
                std::istringstream in(*text);
                for (std::string line; std::getline(in, line);) {
                    if (!line.empty()) lines.push_back(line);
                }
            } else {
                Log::Warning(Category, "social SDK: cannot read the event log ({}); it starts again", error);
            }
        }
    }
    // Loaded lines count towards the limit: with 1000 of them, this one makes 1001 and the oldest
    // goes.
    lines.push_back(fmt::format("{}\t{}\t{}", NowText(), name, value));
    while (lines.size() > MaxLines) lines.pop_front();
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    FileResult written = AtomicFile::Write(file, text);
    // Only the warning is limited to once. Later events still try to write, and since the lines
    // stay in memory, a later success saves those that failed before.
    if (!written.ok && !writeFailed) {
        // Said once: the game goes on without its event log.
        Log::Warning(Category, "social SDK: cannot write the event log ({})", written.error);
        writeFailed = true;
    }
}

void LocalSocialSdk::Step() {
    queue.Drain();
}

}  // namespace Quorvel::Engine
