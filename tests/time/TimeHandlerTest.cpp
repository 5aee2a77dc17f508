#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/HttpSystem.h"
#include "platform/net/NetworkReachability.h"
#include "time/LocalTimeServer.h"
#include "time/NIMTimeBase.h"
#include "time/NIMTimeHandler.h"
#include "time/TrustedClockFixture.h"

using namespace Quorvel;
using namespace Quorvel::Testing;
using Engine::DateTime;
using Engine::NetworkReachability;
using Engine::TimeSpan;

// The handler and the components built on it, with the receiver answered by
// the fake transport so every notification lands on a known frame.
namespace {

constexpr const char* kUrl = "http://time.test/api/ip";

// Writes down each callback as a word, so one comparison covers order, repeats and missing calls.
class RecordingTimeComponent : public NIMTimeBase {
public:
    std::vector<std::string> Calls;

protected:
    void OnAwake() override { Calls.push_back("awake"); }
    void OnSuccess() override { Calls.push_back("success"); }
    void OnConnecting() override { Calls.push_back("connecting"); }
    void OnFailed() override { Calls.push_back("failed"); }
};

using Calls = std::vector<std::string>;

class TimeNIMTimeHandler : public TrustedClockFixture {
protected:
    Engine::FakeHttpClient* fake = nullptr;

    void SetUp() override {
        TrustedClockFixture::SetUp();
        UseHttp(MakeFake());
    }
    std::unique_ptr<Engine::FakeHttpClient> MakeFake() {
        auto client = std::make_unique<Engine::FakeHttpClient>(&Engine::HttpSystem::FrameClock);
        fake = client.get();
        return client;
    }
    void AnswerAfter(double seconds) {
        fake->Respond(kUrl, Engine::HttpResponse{200, LocalTimeServer::SeoulMorningBody, {}, false}, seconds);
    }
    RecordingTimeComponent& MakeRecorder(ETimeType type = ETimeType::LocalTime) {
        Engine::GameObject& object = Rt().GetScene().CreateObject("Recorder");
        object.AddComponent<NIMTimeHandler>().TimeType = type;
        return object.AddComponent<RecordingTimeComponent>();
    }
};

}  // namespace

TEST_F(TimeNIMTimeHandler, TellsConnectingThenTheOutcomeOnceTheFetchEnds) {
    struct Case {
        const char* name;
        bool answers;
        const char* outcome;
    };
    for (const Case c : {Case{"answered", true, "success"}, Case{"refused", false, "failed"}}) {
        SCOPED_TRACE(c.name);
        Restart(MakeFake());
        if (c.answers) {
            AnswerAfter(0.5);
        } else {
            fake->Fail(kUrl, "connection refused: " + std::string(kUrl), 0.5);
        }
        WorldTimeAPIReciever& receiver = MakeReceiver(kUrl, [](WorldTimeAPIReciever& r) { r.GetTimeOnAwake = true; });
        RecordingTimeComponent& recorder = MakeRecorder();
        EXPECT_EQ(recorder.Calls, Calls{"awake"});

        Rt().RunFrame();
        EXPECT_EQ(recorder.Calls, (Calls{"awake", "connecting"}));
        Rt().RunFrames(28);  // the fetch ends half a second after the first frame
        EXPECT_EQ(recorder.Calls, (Calls{"awake", "connecting"})) << "nothing until the fetch has ended";
        ASSERT_TRUE(Rt().RunUntil([&] { return recorder.Calls.size() > 2; }, 10));
        EXPECT_EQ(recorder.Calls, (Calls{"awake", "connecting", c.outcome}));
        EXPECT_FALSE(recorder.Handler().IsWaiting());
        receiver.Owner().Destroy();
        recorder.Owner().Destroy();
        Rt().RunFrame();
    }
}

TEST_F(TimeNIMTimeHandler, AReceiverRemovedDuringAFetchEndsTheWaitWithFailed) {
    // This fetch never ends by itself, so only the removal of the receiver can end the wait.
    fake->Hang(kUrl);
    WorldTimeAPIReciever& receiver = MakeReceiver(kUrl, [](WorldTimeAPIReciever& r) { r.GetTimeOnAwake = true; });
    RecordingTimeComponent& recorder = MakeRecorder();
    Rt().RunFrames(2);
    receiver.Owner().Destroy();
    Rt().RunFrames(3);
    EXPECT_EQ(recorder.Calls, (Calls{"awake", "connecting", "failed"}));
    // The state is static and can still be read after the receiver is gone.
    EXPECT_EQ(WorldTimeAPIReciever::State(), ENIMTimeRequest::Failed);
}

TEST_F(TimeNIMTimeHandler, TellsAKnownOutcomeAtOnceOnFirstRunAndOnEveryReenable) {
    AnswerAfter(0.0);
    MakeReceiver(kUrl, [](WorldTimeAPIReciever& r) { r.GetTimeOnAwake = true; });
    ASSERT_TRUE(Rt().RunUntil([] { return WorldTimeAPIReciever::IsValid(); }, 10));

    // Made only after the time is valid, which is why \"connecting\" is absent from the list
    // below.
    RecordingTimeComponent& recorder = MakeRecorder();
    Rt().RunFrame();
    EXPECT_EQ(recorder.Calls, (Calls{"awake", "success"}));
    // Switching the handler and then the whole object off and on adds one \"success\" each, three
    // with the first run. No frame runs in between, so the calls must come from within the
    // switching itself.
    recorder.Handler().SetEnabled(false);
    recorder.Handler().SetEnabled(true);
    recorder.Owner().SetActive(false);
    recorder.Owner().SetActive(true);
    EXPECT_EQ(recorder.Calls, (Calls{"awake", "success", "success", "success"}));

    // Offline is known at once too: no waiting for a fetch that cannot start.
    Engine::Reachability::SetOverride(NetworkReachability::NotReachable);
    // A new request is made while offline. It has to fail without a frame being run, since
    // switching the object on right after must already tell \"failed\".
    WorldTimeAPIReciever::Instance()->GetTime();
    recorder.Owner().SetActive(false);
    recorder.Owner().SetActive(true);
    EXPECT_EQ(recorder.Calls.back(), "failed");
    EXPECT_FALSE(recorder.Handler().IsWaiting());
}

TEST_F(TimeNIMTimeHandler, ValidTimeReadsTheChosenClock) {
    AnswerAfter(0.0);
    MakeReceiver(kUrl, [](WorldTimeAPIReciever& r) { r.GetTimeOnAwake = true; });
    RecordingTimeComponent& local = MakeRecorder(ETimeType::LocalTime);
    RecordingTimeComponent& utc = MakeRecorder(ETimeType::UTC);
    ASSERT_TRUE(Rt().RunUntil([] { return WorldTimeAPIReciever::IsValid(); }, 10));
    EXPECT_EQ(local.ValidTime(), WorldTimeAPIReciever::Local());
    EXPECT_EQ(utc.ValidTime(), WorldTimeAPIReciever::UTC());
    // The scripted answer carries +09:00, yet the gap is two hours: local time follows the zone of
    // the device, not the offset in the answer.
    EXPECT_EQ(local.ValidTime() - utc.ValidTime(), TimeSpan(2, 0, 0)) << "the device zone is +02:00";
}

TEST_F(TimeNIMTimeHandler, ABaseWithoutAHandlerGetsOne) {
    Engine::GameObject& object = Rt().GetScene().CreateObject("Lonely");
    RecordingTimeComponent& recorder = object.AddComponent<RecordingTimeComponent>();
    // Comparing addresses shows that the handler in use is the one added to this same object.
    EXPECT_EQ(object.GetComponent<NIMTimeHandler>(), &recorder.Handler());
    Rt().RunFrames(3);
    EXPECT_EQ(recorder.Calls, (Calls{"awake", "connecting", "failed"})) << "no receiver: the time cannot be had";
}

TEST_F(TimeNIMTimeHandler, CountdownShowsTheTimeLeftUntilTrustedMidnight) {
    struct Case {
        TimeSpan localTimeOfDay;
        const char* atOnce;
        const char* afterATick;
    };
    // The text is the time left to midnight with the fraction cut off. At 13:45:10.500 that is
    // 10:14:49.5, shown as 10:14:49. At 23:59:59.950 only 0.05 s remain, shown as 00:00:00, and
    // the following tick already counts towards the next midnight.
    const Case cases[] = {
        {TimeSpan(0, 23, 59, 59, 950), "00:00:00", "23:59:59"},  // the tick after midnight moves to the next day
        {TimeSpan(0, 13, 45, 10, 500), "10:14:49", "10:14:49"},
        {TimeSpan(0, 0, 0, 0, 1), "23:59:59", "23:59:59"},
    };
    Engine::Reachability::SetOverride(NetworkReachability::NotReachable);
    MakeReceiver(kUrl, [](WorldTimeAPIReciever& r) { r.UseLocalTimeAsAlt = true; });  // trusts the device clock
    // One frame is enough for the receiver to accept the device clock, as no fetch can be made
    // while offline.
    Rt().RunFrame();
    ASSERT_TRUE(WorldTimeAPIReciever::IsValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atOnce);
        // The device reads the case's time in the next frame, when the text first runs.
        const DateTime local = DateTime(2031, 6, 15) + c.localTimeOfDay;
        // The clock is set in UTC, so the zone offset comes off, and one frame more because the
        // next RunFrame moves time on by that much: 13:45:10.500 local is set as about
        // 11:45:10.483.
        Device().SetUtcNow(local - kDeviceOffset - TimeSpan::FromSeconds(1.0 / 60.0));
        CurrentTimeElement& text = MakeClockText();
        Rt().RunFrame();
        EXPECT_EQ(text.TMP()->GetText(), c.atOnce);
        // Seven frames are about 0.12 s, enough for the text to refresh and to carry the first
        // case past midnight, but too short to change the second shown in the other two.
        Rt().RunFrames(7);
        EXPECT_EQ(text.TMP()->GetText(), c.afterATick);
        text.Owner().Destroy();
        Rt().RunFrame();
    }
}
