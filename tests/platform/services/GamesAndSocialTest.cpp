/*
 * Drives the fake games and social services through sign-in, score reports and event logging, with
 * success and with failure. Results come back through callbacks, so the tests run frames until a
 * callback has stored its answer, and the limit on those frames turns a lost answer into a failed
 * assertion instead of an endless wait. The Behaviour switches are set before the call they steer.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/FakeGamesService.h"
#include "platform/services/FakeSocialSdk.h"
#include "platform/services/ServicesSystem.h"

using namespace Quorvel::Engine;

TEST(PlatformServicesGamesService, SignInGatesScoreReportsAndTheLeaderboard) {
    for (bool signInSucceeds : {true, false}) {
        Runtime rt;
        auto& services = rt.AddSystem<ServicesSystem>();
        auto& games = static_cast<FakeGamesService&>(services.Games());
        games.Behaviour().signInSucceeds = signInSucceeds;

        // Answers are collected in a list so that a callback firing twice before the check would
        // show up as a second entry.
        std::vector<bool> signIn;
        games.Initialize();
        games.Authenticate([&](bool ok) { signIn.push_back(ok); });
        rt.RunUntil([&] { return !signIn.empty(); }, 600);
        ASSERT_EQ(signIn, std::vector<bool>{signInSucceeds});
        EXPECT_EQ(games.IsAuthenticated(), signInSucceeds);

        std::vector<bool> reported;
        games.ReportScore("board-high-score", 123456, [&](bool ok) { reported.push_back(ok); });
        rt.RunUntil([&] { return !reported.empty(); }, 600);
        ASSERT_EQ(reported, std::vector<bool>{signInSucceeds});
        // A report made while signed out is still recorded, but as not accepted, and its callback
        // receives false. A leaderboard request in the same state leaves no record.
        ASSERT_EQ(games.ReportedScores().size(), 1u);
        EXPECT_EQ(games.ReportedScores()[0].leaderboardId, "board-high-score");
        EXPECT_EQ(games.ReportedScores()[0].value, 123456);
        EXPECT_EQ(games.ReportedScores()[0].accepted, signInSucceeds);

        games.ShowLeaderboard("board-high-score");
        EXPECT_EQ(games.ShownLeaderboards().size(), signInSucceeds ? 1u : 0u);
    }
}

TEST(PlatformServicesGamesService, TestsCanFailReportsOfASignedInUser) {
    Runtime rt;
    FakeGamesService games;
    games.Initialize();
    games.Authenticate({});
    // This service is not registered with the runtime, so the lambda steps it by hand after each
    // frame has advanced the time.
    auto runFrames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            rt.RunFrame();
            games.Step();
        }
    };
    runFrames(60);
    ASSERT_TRUE(games.IsAuthenticated());
    // Switched off only after sign-in has succeeded, so the refusal below cannot be blamed on a
    // missing sign-in.
    games.Behaviour().reportSucceeds = false;
    std::optional<bool> answer;
    games.ReportScore("b", 1, [&](bool ok) { answer = ok; });
    runFrames(60);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(games.ReportedScores()[0].accepted);
}

TEST(PlatformServicesSocialSdk, RecordsActivationAndEventsOnlyOnceInitialized) {
    for (bool initSucceeds : {true, false}) {
        Runtime rt;
        auto& social = static_cast<FakeSocialSdk&>(rt.AddSystem<ServicesSystem>().Social());
        social.Behaviour().initSucceeds = initSucceeds;
        // The capture has to exist before the early event is logged, or the warning would be
        // missed.
        LogCapture log;
        social.LogAppEvent("early", 1.0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "early"));

        std::optional<bool> result;
        social.Init([&](bool ok) {
            result = ok;
            if (ok) social.ActivateApp();
        });
        rt.RunUntil([&] { return result.has_value(); }, 600);
        ASSERT_EQ(result, initSucceeds);
        EXPECT_EQ(social.IsInitialized(), initSucceeds);
        social.LogAppEvent("stage_clear", 1.0);
        EXPECT_EQ(social.Activations(), initSucceeds ? 1 : 0);
        // Just one event is expected after a successful Init: the early one was dropped with a
        // warning, not queued for later.
        ASSERT_EQ(social.Events().size(), initSucceeds ? 1u : 0u);
        if (initSucceeds) {
            EXPECT_EQ(social.Events()[0].name, "stage_clear");
        }
    }
}
