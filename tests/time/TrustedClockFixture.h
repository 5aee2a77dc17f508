#pragma once
// A runtime on the virtual clock whose device clock is hours off the local
// time service (2024-03-01 03:00 UTC, zone +02:00), a fresh data directory
// for the settings store. Each runtime starts with a trusted clock that has
// had no answer.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "CoreTestRuntime.h"
#include "TempDir.h"
#include "platform/core/DateTime.h"
#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "time/CurrentTimeElement.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel::Testing {

class TrustedClockFixture : public ::testing::Test {
public:
    static constexpr int kFrameCap = 2'000'000;
    // Waits for real sockets are counted in frames of the virtual clock, which
    // pass much faster than the socket answers: requests that must be answered
    // get a time-out no test run can reach.
    static constexpr int kNeverTimesOut = 1'000'000;
    static inline const Engine::DateTime kDeviceUtc{2024, 3, 1, 3, 0, 0, 0, Engine::DateTimeKind::Utc};
    static inline const Engine::TimeSpan kDeviceOffset{2, 0, 0};

protected:
    void SetUp() override;
    void TearDown() override;

    /// Adds the HTTP system: the libcurl client (which may also fetch plain
    /// http:// from the loopback address, where the local service runs), or the given one.
    void UseHttp(std::unique_ptr<Engine::HttpClient> client = nullptr);
    /// Ends the runtime and starts a new one, as a new program does (the trusted clock has had no
    /// answer). A test that used HTTP gets the system again, with `client` or the libcurl one.
    void Restart(std::unique_ptr<Engine::HttpClient> client = nullptr);
    /// A receiver asking `url`, configured by `configure` before it first runs.
    WorldTimeAPIReciever& MakeReceiver(const std::string& url,
                                       const std::function<void(WorldTimeAPIReciever&)>& configure = {});
    /// A countdown text with its handler.
    CurrentTimeElement& MakeClockText(const std::string& name = "Clock");
    /// Runs frames until the receiver is no longer Connecting; false if the cap ran out.
    bool RunUntilSettled(int maxFrames = kFrameCap);

    Engine::Runtime& Rt() { return *runtime; }
    Engine::DeviceClock& Device() { return runtime->Device(); }

private:
    void StartRuntime();

    std::unique_ptr<CoreTestRuntime> runtime;
    bool usesHttp = false;
    std::unique_ptr<Engine::Testing::TempDir> dataDir;
};

}  // namespace Quorvel::Testing
