/*
 * Checks how the reasons for slowing or stopping the game combine into one time scale, and how the
 * catch and aim factors are read from JSON. The manager's static functions each set or reset one
 * reason; the product of the reasons must reach Time's scale and its fixed step. The loading test
 * captures the log, because a refused value shows there and not in the result alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CoreTestRuntime.h"
#include "content/ContentDirectory.h"
#include "content/TimeScaleBalanceData.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

TEST(FrameworkTimeScaleManager, TheScaleIsTheProductOfEveryReason) {
    const TimeScaleBalanceData balance;  // InCatch 0.25, OnHyper 0.05
    using Step = std::function<void()>;
    const Step pause = TimeScaleManager::PauseGame;
    const Step resume = TimeScaleManager::ResumeGame;
    const Step catchIn = [&] { TimeScaleManager::SetCatchSlow(balance.InCatch); };
    const Step catchOut = TimeScaleManager::ResetCatchSlow;
    const Step aim = [&] { TimeScaleManager::SetHyperSlow(balance.OnHyper); };
    const Step release = TimeScaleManager::ResetHyperSlow;
    const Step lastKill = [] { TimeScaleManager::SetLastKillSlow(TimeScaleManager::LastKillSlowFactor); };
    const Step lastKillEnd = TimeScaleManager::ResetLastKillSlow;
    const Step blur = [] { TimeScaleManager::SetFocus(false); };
    const Step focus = [] { TimeScaleManager::SetFocus(true); };
    const Step tutorial = TimeScaleManager::SetTutoPopupSlow;
    const Step tutorialEnd = TimeScaleManager::ResetTutoPopupSlow;

    struct Case {
        const char* what;
        std::vector<Step> steps;
        float expected;
    };
    // A reset takes out just its own factor: catch and aim give 0.25 * 0.05 = 0.0125, and
    // releasing the aim returns to 0.25. Pause and lost focus are factors of 0, so they win over
    // any slow motion and leave the others in place for later.
    const Case cases[] = {
        {"nothing set", {}, 1.0f},
        {"pause in the catch zone", {catchIn, pause}, 0.0f},
        {"resume restores the catch slow motion", {catchIn, pause, resume}, 0.25f},
        {"aiming from the catch zone multiplies", {catchIn, aim}, 0.25f * 0.05f},
        {"releasing the aim keeps the catch slow motion", {catchIn, aim, release}, 0.25f},
        {"leaving the catch zone while aiming", {catchIn, aim, catchOut}, 0.05f},
        {"focus lost during the last kill", {lastKill, blur}, 0.0f},
        {"focus back during the last kill", {lastKill, blur, focus}, 0.05f},
        {"last kill over", {lastKill, blur, focus, lastKillEnd}, 1.0f},
        {"tutorial popup over a pause", {pause, tutorial, resume}, 0.0f},
        {"every reason reset",
         {pause, catchIn, aim, lastKill, blur, tutorial, resume, catchOut, release, lastKillEnd, focus, tutorialEnd},
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The steps call static functions and several cases end with a reason still set, so each
        // case needs a fresh runtime that starts at scale 1.
        CoreTestRuntime rt;
        for (const Step& step : c.steps) step();
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.expected);
        EXPECT_FLOAT_EQ(TimeScaleManager::Product(), c.expected);
        // The fixed step shrinks with the scale, to 0.005 at 0.25, which keeps the number of steps
        // per real second the same in slow motion.
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f * c.expected);
    }
}

TEST(FrameworkTimeScaleManager, ZeroScaleStopsGameTimeButNotRealTime) {
    CoreTestRuntime rt;
    rt.RunFrames(10);
    const double game = Time::GameTime();
    const double real = Time::Realtime();
    TimeScaleManager::PauseGame();
    rt.RunFrames(30);
    EXPECT_DOUBLE_EQ(Time::GameTime(), game);
    // Thirty frames make half a second of real time, so one frame is 1/60 s.
    EXPECT_NEAR(Time::Realtime() - real, 0.5, 1e-6);
    TimeScaleManager::ResumeGame();
    rt.RunFrames(30);
    // Measured from before the pause: 0.5 and not 1.0, as the thirty paused frames add nothing.
    EXPECT_NEAR(Time::GameTime() - game, 0.5, 1e-4);
}

TEST(FrameworkTimeScaleBalanceData, ReadsAuthoredValuesAndKeepsDefaultsForBadOnes) {
    LogCapture logs;
    const auto shipped = TimeScaleBalanceData::LoadFromFile(ContentDirectory::PathOf("balance/timescale.json"));
    EXPECT_FLOAT_EQ(shipped.InCatch, 0.25f);
    EXPECT_FLOAT_EQ(shipped.OnHyper, 0.05f);
    // The shipped values equal the defaults, so a failed load would pass the two checks above. The
    // empty error log tells the difference, and it must be checked before the bad inputs below add
    // errors.
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);

    const auto authored = TimeScaleBalanceData::LoadFromText(R"({"InCatch": 0.5, "OnHyper": 0.1})", "ts");
    EXPECT_FLOAT_EQ(authored.InCatch, 0.5f);
    EXPECT_FLOAT_EQ(authored.OnHyper, 0.1f);

    // Fields are judged one by one: a wrong type or a value outside [0, 1] logs an error naming
    // the source and field, and that field keeps its default.
    const auto bad = TimeScaleBalanceData::LoadFromText(R"({"InCatch": "slow", "OnHyper": -1})", "ts-bad");
    EXPECT_FLOAT_EQ(bad.InCatch, 0.25f);
    EXPECT_FLOAT_EQ(bad.OnHyper, 0.05f);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "ts-bad: field 'InCatch' must be a number"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "ts-bad: field 'OnHyper' = -1 is outside [0, 1]"));

    const auto missing = TimeScaleBalanceData::LoadFromFile("/nonexistent/timescale.json");
    EXPECT_FLOAT_EQ(missing.InCatch, 0.25f);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "/nonexistent/timescale.json: cannot open"));
}
