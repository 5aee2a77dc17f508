#pragma once
// The social SDK of a desktop: no network, no account. The app-launch report
// and the app events go to a local event log in the data directory
// ("app-events.log", one line each: date, event name, value, separated by
// tabs), rewritten atomically on every line and cut to its newest MaxLines.

#include <deque>
#include <filesystem>
#include <string>

#include "platform/services/PlatformCallbackQueue.h"
#include "platform/services/SocialSdk.h"

namespace Quorvel::Engine {

class LocalSocialSdk final : public SocialSdk {
public:
    static constexpr const char* FileName = "app-events.log";
    static constexpr std::size_t MaxLines = 1000;
    /// The name the app-launch report is logged under.
    static constexpr const char* ActivateAppEvent = "activate_app";

    explicit LocalSocialSdk(std::filesystem::path file);

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void(bool)> completion) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, double value) override;
    void Step() override;

    const std::filesystem::path& FilePath() const { return file; }

private:
    void Append(const std::string& name, double value);

    std::filesystem::path file;
    std::deque<std::string> lines;
    PlatformCallbackQueue queue;
    bool initialized = false;
    bool read = false;
    bool writeFailed = false;
};

}  // namespace Quorvel::Engine
