#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "SeamFakes.h"
#include "framework/FrameworkSeams.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/HttpSystem.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/SettingsStore.h"
#include "time/LocalTimeServer.h"
#include "time/TrustedClockFixture.h"

using namespace Quorvel;
using namespace Quorvel::Testing;
using Engine::DateTime;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::NetworkReachability;
using Engine::TimeSpan;
using Engine::Reachability::SetOverride;

namespace {
using TimeWorldTimeAPIReciever = TrustedClockFixture;

// 1'234'560 ticks of 100 ns make 0.123456 s. An answer cut to milliseconds would give 1'230'000
// ticks and fail the exact comparison.
const DateTime kAnsweredUtc = DateTime(2024, 3, 1, 10, 0, 0) + TimeSpan(1'234'560);
// 19:00 at +09:00 on a device at +02:00.
const DateTime kAnsweredLocal = DateTime(2024, 3, 1, 12, 0, 0) + TimeSpan(1'234'560);

// Makes the receiver fetch in its first frame. With GetTimeOnAwake left off, the first fetch comes
// only when the retry interval has run out.
void AnswerSoon(WorldTimeAPIReciever& r) {
    r.GetTimeOnAwake = true;
    r.TimeoutSeconds = TrustedClockFixture::kNeverTimesOut;
}

// Within a millisecond: frame steps of 1/60 s round to ticks.
::testing::AssertionResult Near(DateTime actual, DateTime expected) {
    // Both bounds are open, so a difference of a whole millisecond already fails. A frame is
    // 166,666.67 ticks; rounded to 166,667, sixty of them come to 10,000,020, just 20 ticks over a
    // second.
    const TimeSpan off = actual - expected;
    if (off.Ticks() > -TimeSpan::TicksPerMillisecond && off.Ticks() < TimeSpan::TicksPerMillisecond) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.ToDebugString() << " is " << off.TotalSeconds() << " s off "
                                         << expected.ToDebugString();
}
}  // namespace

TEST_F(TimeWorldTimeAPIReciever, AnswerIsTrustedAndAdvancesByDeviceTimeEvenWithAWrongDeviceClock) {
    LocalTimeServer server;
    UseHttp();
    int previousHookCalls = 0;
    struct Earlier final : ITrustedClockGate {
        explicit Earlier(int& calls) : calls(calls) {}
        bool TrustedTimeIsValid() override { return ++calls, false; }
        int& calls;
    };
    InstallFake<ITrustedClockGate, Earlier>(previousHookCalls);

    WorldTimeAPIReciever& receiver = MakeReceiver(server.Url(), AnswerSoon);
    EXPECT_EQ(receiver.ServiceUrl(), server.Url());
    // Before any answer both reads give the device's local clock.
    EXPECT_EQ(WorldTimeAPIReciever::Local(), Device().Now());
    EXPECT_EQ(WorldTimeAPIReciever::UTC(), Device().Now());
    EXPECT_FALSE(TrustedClockGate().TrustedTimeIsValid());

    Rt().RunFrame();
    EXPECT_TRUE(WorldTimeAPIReciever::IsConnecting());
    ASSERT_TRUE(RunUntilSettled());
    ASSERT_TRUE(WorldTimeAPIReciever::IsValid());
    EXPECT_TRUE(TrustedClockGate().TrustedTimeIsValid()) << "the loading screen reads the receiver";
    EXPECT_EQ(previousHookCalls, 0);
    EXPECT_EQ(server.Hits(), 1);
    // Read in the frame of the answer: exactly the service's time.
    EXPECT_EQ(WorldTimeAPIReciever::UTC(), kAnsweredUtc) << WorldTimeAPIReciever::UTC().ToDebugString();
    EXPECT_EQ(WorldTimeAPIReciever::Local(), kAnsweredLocal) << WorldTimeAPIReciever::Local().ToDebugString();

    Rt().RunFrames(60);
    EXPECT_TRUE(Near(WorldTimeAPIReciever::UTC(), kAnsweredUtc + TimeSpan(0, 0, 1)));
    // The device clock says ten minutes have passed: so does the trusted clock.
    Device().SetUtcNow(Device().UtcNow() + TimeSpan(0, 10, 0));
    EXPECT_TRUE(Near(WorldTimeAPIReciever::UTC(), kAnsweredUtc + TimeSpan(0, 10, 1)));
    EXPECT_TRUE(Near(WorldTimeAPIReciever::Local(), kAnsweredLocal + TimeSpan(0, 10, 1)));

    receiver.Owner().Destroy();
    Rt().RunFrame();
    EXPECT_FALSE(TrustedClockGate().TrustedTimeIsValid());
    EXPECT_EQ(previousHookCalls, 1) << "the gate in place before the receiver is back";
}

TEST_F(TimeWorldTimeAPIReciever, FailedAnswersLeaveTheTimeUntrustedLogTheReasonAndFallBack) {
    LocalTimeServer server;
    UseHttp();
    struct Case {
        int status;
        std::string body;
        const char* logged;
        bool useLocalTimeAsAlt;
        std::string lastTrusted = "";  // the stored last trusted time, as ticks
    };
    const std::string answer = LocalTimeServer::SeoulMorningBody;
    const Case cases[] = {
        {500, "boom", "HTTP 500", false},
        {503, answer, "HTTP 503", false},
        {200, "<html>maintenance</html>", "not a JSON object", false},
        {200, R"({"utc_datetime":"2024-03-01T10:00:00+00:00"})", "\"datetime\"", false},
        {200, R"({"utc_datetime":"yesterday","datetime":"2024-03-01T19:00:00+09:00"})", "\"utc_datetime\"", false},
        {200, std::string(10000, '[') + std::string(10000, ']'), "not a JSON object", false},
        {200, answer + std::string(70000, ' '), "longer than the 65536 bytes", false},
        {200, R"({"utc_datetime":"9999-12-31T23:59:59+00:00","datetime":"9999-12-31T23:59:59+00:00"})",
         "hours from the device clock", false},
        {200, R"({"utc_datetime":"2024-02-01T10:00:00+00:00","datetime":"2024-02-01T19:00:00+09:00"})",
         "hours from the device clock", false},
        {200, answer, "earlier than the last trusted time", false,
         fmt::format("{}", (kAnsweredUtc + TimeSpan(1, 0, 0)).Ticks())},
        {500, "boom", "HTTP 500", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 80));
        Restart();
        server.Answer(c.status, c.body);
        if (!c.lastTrusted.empty()) {
            Engine::SettingsStore::Default().SetString(WorldTimeAPIReciever::LastTrustedKey, c.lastTrusted);
        } else {
            Engine::SettingsStore::Default().DeleteKey(WorldTimeAPIReciever::LastTrustedKey);
        }
        LogCapture log;
        WorldTimeAPIReciever& receiver = MakeReceiver(server.Url(), [&](WorldTimeAPIReciever& r) {
            AnswerSoon(r);
            r.UseLocalTimeAsAlt = c.useLocalTimeAsAlt;
        });
        CurrentTimeElement& text = MakeClockText();
        Rt().RunFrame();
        ASSERT_TRUE(RunUntilSettled());
        Rt().RunFrames(2);  // the handler hears of the outcome after the frame that settled it

        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains(LogLevel::Error, server.Url())) << "the message names the service";
        if (c.useLocalTimeAsAlt) {
            EXPECT_TRUE(WorldTimeAPIReciever::IsValid()) << "the device clock is accepted instead";
            EXPECT_EQ(WorldTimeAPIReciever::UTC(), Device().UtcNow());
            EXPECT_EQ(WorldTimeAPIReciever::Local(), Device().Now());
            EXPECT_EQ(text.TMP()->GetText().size(), 8u) << text.TMP()->GetText();
        } else {
            EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
            EXPECT_EQ(WorldTimeAPIReciever::Local(), Device().Now()) << "no answer is half-taken";
            EXPECT_EQ(text.TMP()->GetText(), "");
        }
        receiver.Owner().Destroy();
        text.Owner().Destroy();
        Rt().RunFrame();
    }
}

TEST_F(TimeWorldTimeAPIReciever, ANonHttpsServiceAddressIsAFailureNotATime) {
    UseHttp();
    LogCapture log;
    MakeReceiver("http://example.invalid/api/ip", AnswerSoon);
    Rt().RunFrame();
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "http://example.invalid/api/ip: refused: only https://"));
}

// A server that never replies leaves the time-out as the only way out of Connecting. As it is
// counted on the frame clock, the frame in which it strikes can be named exactly.
TEST_F(TimeWorldTimeAPIReciever, UnansweredRequestTimesOutOnTheFrameClock) {
    LocalTimeServer server;
    server.Hang();
    UseHttp();
    LogCapture log;
    MakeReceiver(server.Url(), [](WorldTimeAPIReciever& r) { r.GetTimeOnAwake = true; });
    CurrentTimeElement& text = MakeClockText();

    Rt().RunFrame();  // first run: the request goes out with the default 6 s time-out
    // 6 s are 360 frames. After 359 the request is still open; the 360th, run below, fails it.
    Rt().RunFrames(6 * 60 - 1);
    EXPECT_TRUE(WorldTimeAPIReciever::IsConnecting());
    EXPECT_EQ(text.TMP()->GetText(), CurrentTimeElement::ConnectingText);
    Rt().RunFrame();
    EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "timed out"));
    Rt().RunFrames(2);
    EXPECT_EQ(text.TMP()->GetText(), "");
}

TEST_F(TimeWorldTimeAPIReciever, UnreachableNetworkFailsWithoutAnAnswerOrTrustsTheDeviceWhenAllowed) {
    LocalTimeServer server;
    UseHttp();
    {
        SCOPED_TRACE("connection refused");
        RefusingPort refusing;
        LogCapture log;
        WorldTimeAPIReciever& receiver = MakeReceiver(refusing.Url(), AnswerSoon);
        Rt().RunFrame();
        ASSERT_TRUE(RunUntilSettled());
        EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
        EXPECT_TRUE(log.Contains(LogLevel::Error, refusing.Url()));
        receiver.Owner().Destroy();
        Rt().RunFrame();
    }
    {
        SCOPED_TRACE("no network reported");
        Restart();
        SetOverride(NetworkReachability::NotReachable);
        WorldTimeAPIReciever& receiver = MakeReceiver(server.Url(), AnswerSoon);
        CurrentTimeElement& text = MakeClockText();
        Rt().RunFrames(3);
        EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::NotReachable);
        EXPECT_EQ(server.Hits(), 0) << "nothing is sent while offline";
        EXPECT_EQ(text.TMP()->GetText(), "");
        receiver.Owner().Destroy();
        text.Owner().Destroy();
        Rt().RunFrame();
    }
    {
        SCOPED_TRACE("no network, device clock accepted");
        Restart();
        MakeReceiver(server.Url(), [](WorldTimeAPIReciever& r) { r.UseLocalTimeAsAlt = true; });
        Rt().RunFrame();
        EXPECT_TRUE(WorldTimeAPIReciever::IsValid());
        EXPECT_EQ(WorldTimeAPIReciever::UTC(), Device().UtcNow());
        EXPECT_EQ(server.Hits(), 0);
    }
}

TEST_F(TimeWorldTimeAPIReciever, WithoutNetworkAtStartTheFirstRetryComesAfter36SecondsOfRealTime) {
    LocalTimeServer server;
    UseHttp();
    SetOverride(NetworkReachability::NotReachable);
    WorldTimeAPIReciever& receiver = MakeReceiver(server.Url());  // defaults: no fetch at start
    Rt().RunFrame();
    // No fetch was asked for at start, and the state is Failed rather than NotReachable, which the
    // test above gets when a fetch is wanted while offline.
    EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
    Engine::Time::SetTimeScale(0.1f);  // slow motion must not stretch the interval

    // 600 frames offline and 1,559 online make 2,159, one short of the 2,160 in 36 s. At a time
    // scale of 0.1 they are worth only 3.6 s of scaled time, so an interval counted in that would
    // be far from over. The network returns along the way, which must not start a fetch by itself.
    Rt().RunFrames(10 * 60);
    Engine::Reachability::ClearOverride();
    Rt().RunFrames(26 * 60 - 1);
    EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed) << "still waiting at 36 s minus a frame";
    EXPECT_EQ(server.Hits(), 0);
    // The interval already runs; from here on the real socket may take any number of frames.
    receiver.TimeoutSeconds = kNeverTimesOut;
    Rt().RunFrame();
    EXPECT_TRUE(WorldTimeAPIReciever::IsConnecting()) << "the first retry, 36 s after start";
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_TRUE(WorldTimeAPIReciever::IsValid());
    EXPECT_EQ(server.Hits(), 1);
}

TEST_F(TimeWorldTimeAPIReciever, FailedRetriesKeepTheirRhythmUntilAnAnswerArrives) {
    // The fake transport answers in the frame after the request, so each retry lands on a known frame.
    auto client = std::make_unique<Engine::FakeHttpClient>(&Engine::HttpSystem::FrameClock);
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the client where it is,
    // so the reference holds for as long as the HTTP system keeps the client.
    Engine::FakeHttpClient& fake = *client;
    UseHttp(std::move(client));
    const std::string url = "http://time.test/api/ip";
    fake.Respond(url, Engine::HttpResponse{500, "busy", {}, false});
    MakeReceiver(url);
    Rt().RunFrame();

    // A retry's failed fetch does not restart the interval: fetches at 36 s and 72 s after start.
    for (const int retryFrame : {1 + 36 * 60, 1 + 72 * 60}) {
        SCOPED_TRACE(retryFrame);
        const std::size_t sentBefore = fake.SentUrls().size();
        // Stops one frame before the retry is due, counting from the absolute frame so that the
        // checking frames do not shift the schedule. In the second pass FrameCount is 2,164, the
        // first retry's frame 2,161 plus three, so 4,321 - 1 - 2,164 = 2,156 frames are run.
        Rt().RunFrames(retryFrame - 1 - static_cast<int>(Engine::Time::FrameCount()));
        EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
        Rt().RunFrame();
        EXPECT_TRUE(WorldTimeAPIReciever::IsConnecting());
        Rt().RunFrames(3);
        EXPECT_EQ(fake.SentUrls().size(), sentBefore + 1);
        EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
    }
    fake.Respond(url, Engine::HttpResponse{200, LocalTimeServer::SeoulMorningBody, {}, false});
    // The run stands at frame 4,324 and the third retry is due at 6,481. These 2,160 frames reach
    // 6,484, which leaves room for the answer to come in.
    Rt().RunFrames(36 * 60);
    EXPECT_TRUE(WorldTimeAPIReciever::IsValid());
    // 80 s would hold two more intervals of 36 s. The count stays at three: two failed fetches and
    // the good one.
    Rt().RunFrames(80 * 60);
    EXPECT_EQ(fake.SentUrls().size(), 3u) << "retrying ends with a valid time";
}

TEST_F(TimeWorldTimeAPIReciever, RetryingStopsOnANegativeTimespanOrWhenTurnedOff) {
    LocalTimeServer server;
    UseHttp();
    struct Case {
        int retrialTimespan;
        bool autoRetry;
        bool messageLogged;
    };
    for (const Case c : {Case{-1, true, true}, Case{30, false, false}}) {
        SCOPED_TRACE(c.retrialTimespan);
        Restart();
        SetOverride(NetworkReachability::NotReachable);
        LogCapture log;
        WorldTimeAPIReciever& receiver = MakeReceiver(server.Url(), [&](WorldTimeAPIReciever& r) {
            r.RetrialTimespan = c.retrialTimespan;
            r.AutoRetryConnection = c.autoRetry;
        });
        Rt().RunFrame();
        Engine::Reachability::ClearOverride();
        Rt().RunFrames(100 * 60);
        EXPECT_EQ(log.Contains(LogLevel::Error, "재시도 시간이 잘못 설정되었습니다."), c.messageLogged);
        EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
        EXPECT_EQ(server.Hits(), 0);
        receiver.Owner().Destroy();
        Rt().RunFrame();
    }
}

TEST_F(TimeWorldTimeAPIReciever, LosingFocusInvalidatesUntilTheAnswerAfterRegainingIt) {
    LocalTimeServer server;
    UseHttp();
    MakeReceiver(server.Url(), AnswerSoon);
    CurrentTimeElement& text = MakeClockText();
    Rt().RunFrame();
    ASSERT_TRUE(RunUntilSettled());
    Rt().RunFrames(2);
    ASSERT_TRUE(WorldTimeAPIReciever::IsValid());
    // 12:00:00.12 trusted local: 11:59:59 left until midnight.
    EXPECT_EQ(text.TMP()->GetText(), "11:59:59");

    Rt().SetFocus(false);
    EXPECT_FALSE(WorldTimeAPIReciever::IsValid());
    EXPECT_FALSE(TrustedClockGate().TrustedTimeIsValid());
    EXPECT_EQ(text.TMP()->GetText(), CurrentTimeElement::ConnectingText);
    Rt().RunFrames(120);
    EXPECT_EQ(text.TMP()->GetText(), CurrentTimeElement::ConnectingText) << "the countdown stopped";
    EXPECT_EQ(server.Hits(), 1) << "nothing is fetched while away";

    Device().SetUtcNow(Device().UtcNow() + TimeSpan(1, 0, 0));  // an hour away from the game
    Rt().SetFocus(true);
    EXPECT_TRUE(WorldTimeAPIReciever::IsConnecting());
    ASSERT_TRUE(RunUntilSettled());
    Rt().RunFrames(2);
    EXPECT_TRUE(WorldTimeAPIReciever::IsValid());
    EXPECT_EQ(server.Hits(), 2);
    // The hour away counts only through the new answer, read two frames ago.
    EXPECT_TRUE(Near(WorldTimeAPIReciever::UTC(), kAnsweredUtc + TimeSpan::FromSeconds(2.0 / 60.0)));
    EXPECT_EQ(text.TMP()->GetText().size(), 8u);
    EXPECT_NE(text.TMP()->GetText(), CurrentTimeElement::ConnectingText);
}

TEST_F(TimeWorldTimeAPIReciever, WithoutRetryOnRefocusFocusChangesLeaveTheTimeAlone) {
    SetOverride(NetworkReachability::NotReachable);
    // The address is not asked in this test: the override reports no network and the time comes
    // from the device clock.
    MakeReceiver("http://127.0.0.1:9/api/ip", [](WorldTimeAPIReciever& r) {
        r.UseLocalTimeAsAlt = true;
        r.RetryOnRefocus = false;
    });
    CurrentTimeElement& text = MakeClockText();
    Rt().RunFrames(2);
    // No frame runs between this read and the last check, so a different text could only come from
    // the focus changes, not from the countdown moving on.
    const std::string shown = text.TMP()->GetText();
    Rt().SetFocus(false);
    EXPECT_TRUE(WorldTimeAPIReciever::IsValid());
    EXPECT_FALSE(WorldTimeAPIReciever::IsFocusReactive());
    Rt().SetFocus(true);
    EXPECT_TRUE(WorldTimeAPIReciever::IsValid());
    EXPECT_EQ(text.TMP()->GetText(), shown);
}

TEST_F(TimeWorldTimeAPIReciever, ASecondReceiverRemovesItselfAndTheFirstSurvivesSceneLoads) {
    SetOverride(NetworkReachability::NotReachable);
    WorldTimeAPIReciever& first = MakeReceiver("http://127.0.0.1:9/api/ip");
    WorldTimeAPIReciever& second = MakeReceiver("http://127.0.0.1:9/api/ip");
    EXPECT_EQ(WorldTimeAPIReciever::Instance(), &first);
    // The second receiver is only marked at this point, so its reference can still be used. It
    // must not be touched once the frames below have run.
    EXPECT_TRUE(second.Owner().IsDestroying());
    // A Ref can be asked whether its object is still there after the scene load, where a plain
    // reference would dangle.
    const Engine::Ref<Engine::GameObject> kept(first.Owner());

    Rt().Scenes().Register("Game", [](Engine::Scene& s) { s.CreateObject("GameRoot"); });
    Rt().Scenes().LoadScene("Game");
    Rt().RunFrames(2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(WorldTimeAPIReciever::Instance(), &first);
    // Shows that the new scene really was loaded, so the receiver did not survive merely because
    // nothing happened.
    EXPECT_NE(Rt().GetScene().Find("GameRoot"), nullptr);
}
