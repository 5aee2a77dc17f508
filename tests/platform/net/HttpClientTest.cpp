/*
 * Checks when and how often an HTTP request's callback runs, with a fake transport driven by the
 * frame counter in place of a network. The tests script answers by URL, call Get, then advance
 * frames; no callback runs until a frame does, so the frame number stored with a response is the
 * thing being measured. The other half of the contract is silence: cancelled requests, requests
 * whose owner is destroyed and requests whose client is gone must not call back.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/HttpSystem.h"
#include "platform/net/NetworkReachability.h"

using namespace Quorvel::Engine;

// Request bookkeeping shared by every client, exercised through the fake
// transport so each outcome lands on a known frame.
namespace {

struct PlatformNetHttpClient : ::testing::Test {
    Runtime rt;
    FakeHttpClient* fake = nullptr;

    PlatformNetHttpClient() {
        auto client = std::make_unique<FakeHttpClient>(&HttpSystem::FrameClock);
        // Taken before the move, because client is empty afterwards. The pointer does not own the
        // fake and is good only while the system inside rt keeps it.
        fake = client.get();
        rt.AddSystem<HttpSystem>(std::move(client));
    }
    // Runs even when an ASSERT leaves a test early. The override is set through static functions,
    // so it would otherwise carry over into the next test.
    ~PlatformNetHttpClient() override { Reachability::ClearOverride(); }
};

struct Recorder {
    std::vector<HttpResponse> responses;
    std::vector<std::uint64_t> frames;
    // The lambda captures this, so the Recorder must stay alive and in place for as long as the
    // request can still be answered.
    HttpCallback Callback() {
        return [this](const HttpResponse& r) {
            responses.push_back(r);
            frames.push_back(Time::FrameCount());
        };
    }
};

}  // namespace

TEST_F(PlatformNetHttpClient, AnswersArriveOnTheFrameTheirDelayEndsAndNeverInsideGet) {
    fake->Respond("http://t/api/ip", HttpResponse{200, "{\"utc_datetime\":\"x\"}", {}, false}, 0.5);
    // With no delay given, the answer still waits for the first frame after the request rather
    // than arriving inside Get.
    fake->Respond("http://t/missing", HttpResponse{404, "no", {}, false});
    Recorder ok;
    Recorder missing;
    Recorder refused;
    HttpRequest request = HttpSystem::Find()->Client().Get("http://t/api/ip", 6.0, ok.Callback());
    HttpSystem::Find()->Client().Get("http://t/missing", 6.0, missing.Callback());
    // Nothing is scripted for this URL, so it resolves as a failure: status 0 and an error text
    // that names the URL.
    HttpSystem::Find()->Client().Get("http://t/unknown", 6.0, refused.Callback());
    EXPECT_TRUE(ok.responses.empty() && missing.responses.empty() && refused.responses.empty());
    EXPECT_TRUE(request.IsPending());

    // A delay of 0.5 s at 60 frames per second ends on frame 30.
    rt.RunFrames(30);
    ASSERT_EQ(ok.frames, std::vector<std::uint64_t>{30});
    EXPECT_TRUE(ok.responses[0].Succeeded());
    EXPECT_EQ(ok.responses[0].body, "{\"utc_datetime\":\"x\"}");
    EXPECT_FALSE(request.IsPending());

    ASSERT_EQ(missing.frames, std::vector<std::uint64_t>{1});
    EXPECT_EQ(missing.responses[0].status, 404);
    EXPECT_TRUE(missing.responses[0].error.empty()) << "an error status is an answer";
    EXPECT_FALSE(missing.responses[0].Succeeded());

    ASSERT_EQ(refused.responses.size(), 1u);
    EXPECT_EQ(refused.responses[0].status, 0);
    EXPECT_NE(refused.responses[0].error.find("http://t/unknown"), std::string::npos);
    EXPECT_EQ(HttpSystem::Find()->Client().PendingCount(), 0u);
}

TEST_F(PlatformNetHttpClient, TimeOutResolvesAfterTimeOutTimesSixtyFramesRequestedMidRun) {
    fake->Hang("http://t/api/ip");
    // Moves the frame counter off zero first, so a deadline counted from the start of the run
    // instead of from the request would show up as the wrong frame.
    rt.RunFrames(7);
    Recorder r;
    HttpSystem::Find()->Client().Get("http://t/api/ip", 6.0, r.Callback());
    // 6.0 s is 360 frames. After 7 + 359 = 366 the request is one frame short of its limit; the
    // next frame, 367, must resolve it.
    rt.RunFrames(359);
    EXPECT_TRUE(r.responses.empty());
    rt.RunFrame();
    ASSERT_EQ(r.frames, std::vector<std::uint64_t>{7 + 360});
    EXPECT_TRUE(r.responses[0].timedOut);
    EXPECT_NE(r.responses[0].error.find("timed out"), std::string::npos);
}

TEST_F(PlatformNetHttpClient, CancelledOrOwnerlessRequestsAreNeverDelivered) {
    // The 0.1 s delay, 6 frames, keeps the requests pending while they are cancelled or lose their
    // owner below.
    fake->Respond("http://t/a", HttpResponse{200, "a", {}, false}, 0.1);
    HttpClient& client = HttpSystem::Find()->Client();

    Recorder cancelled;
    HttpRequest request = client.Get("http://t/a", 6.0, cancelled.Callback());
    request.Cancel();

    Recorder orphan;
    GameObject& owner = rt.GetScene().CreateObject("owner");
    client.Get("http://t/a", 6.0, orphan.Callback(), &owner);
    owner.Destroy();

    Recorder live;
    GameObject& keeper = rt.GetScene().CreateObject("keeper");
    // The control case: a request with a living owner is delivered, so the silence of the orphan
    // comes from the destroyed owner and not from passing one.
    client.Get("http://t/a", 6.0, live.Callback(), &keeper);

    rt.RunFrames(60);
    EXPECT_TRUE(cancelled.responses.empty());
    EXPECT_TRUE(orphan.responses.empty());
    EXPECT_EQ(live.responses.size(), 1u);
    EXPECT_FALSE(request.IsPending());
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(PlatformNetHttpClient, CallbacksMayCancelAndStartRequests) {
    fake->Respond("http://t/a", HttpResponse{200, "a", {}, false});
    HttpClient& client = HttpSystem::Find()->Client();
    Recorder second;
    Recorder retry;
    HttpRequest secondRequest;
    // Both finish in the same poll; the first callback cancels the second and starts another.
    client.Get("http://t/a", 6.0, [&](const HttpResponse&) {
        secondRequest.Cancel();
        client.Get("http://t/a", 6.0, retry.Callback());
    });
    // Assigned after the first callback was created, which captured the handle by reference. That
    // works because no callback runs inside Get.
    secondRequest = client.Get("http://t/a", 6.0, second.Callback());
    rt.RunFrames(3);
    EXPECT_TRUE(second.responses.empty());
    // The retry starts during the poll of frame 1 and is answered on frame 2, so a request added
    // by a callback is not picked up by the poll already running.
    EXPECT_EQ(retry.frames, std::vector<std::uint64_t>{2});
}

TEST_F(PlatformNetHttpClient, UnreachableNetworkFailsWithoutSending) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    EXPECT_FALSE(Reachability::IsReachable());
    fake->Respond("http://t/a", HttpResponse{200, "a", {}, false});
    Recorder r;
    HttpSystem::Find()->Client().Get("http://t/a", 6.0, r.Callback());
    // Even a failure known at once is held back until the next frame, so callers need not handle a
    // callback from inside Get.
    EXPECT_TRUE(r.responses.empty());
    rt.RunFrame();
    ASSERT_EQ(r.responses.size(), 1u);
    EXPECT_NE(r.responses[0].error.find("not reachable"), std::string::npos);
    EXPECT_TRUE(fake->SentUrls().empty());

    Reachability::SetOverride(NetworkReachability::ReachableViaCarrier);
    EXPECT_TRUE(Reachability::IsReachable());
    Reachability::ClearOverride();
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaLocalArea);
}

TEST_F(PlatformNetHttpClient, DestroyingTheClientDropsPendingCallbacks) {
    bool called = false;
    HttpRequest request;
    {
        // A separate client that is not registered with rt, so the end of this block destroys it
        // while its request is pending.
        FakeHttpClient client(&HttpSystem::FrameClock);
        client.Respond("http://t/a", HttpResponse{200, "a", {}, false});
        request = client.Get("http://t/a", 6.0, [&](const HttpResponse&) { called = true; });
    }
    rt.RunFrame();
    // The handle outlives its client here; Cancel and IsPending must still work and report nothing
    // pending.
    request.Cancel();
    EXPECT_FALSE(request.IsPending());
    EXPECT_FALSE(called);
}
