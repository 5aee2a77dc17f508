/*
 * Follows rewarded ads from load to close on a fake service and checks which notifications arrive,
 * in what order and on which frame. A spy turns notifications into text lines, and the fixture
 * sets short load and watch times so that the frames can be worked out. Calls such as Load and
 * Show only start something; the answers come while later frames run. The last test covers the
 * callback queue on its own, including posts from another thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Runtime.h"
#include "platform/services/FakeRewardedAdService.h"
#include "platform/services/ServicesSystem.h"

using namespace Quorvel::Engine;

namespace {

// Writes every notification of one ad as a line, with the frame it arrived on.
struct AdSpy {
    std::vector<std::string> lines;
    // The handlers keep a pointer to this spy, so it must stay in place and outlive the ad's last
    // notification. The tests declare the spy before the ad for that reason. The entries are
    // matched by position, so their order must follow the fields of RewardedAdHandlers.
    RewardedAdHandlers Handlers() {
        auto at = [this](std::string what) { lines.push_back(what + "@" + std::to_string(Time::FrameCount())); };
        return {
            [at] { at("loaded"); },
            [at](const std::string& m) { at("loadfailed:" + m); },
            [at] { at("opening"); },
            [at](const std::string& m) { at("showfailed:" + m); },
            [at](const std::string& type, double amount) { at("reward:" + type + ":" + std::to_string(int(amount))); },
            [at] { at("closed"); },
        };
    }
};

struct PlatformServicesRewardedAd : ::testing::Test {
    Runtime rt;
    FakeRewardedAdService* ads = nullptr;
    PlatformServicesRewardedAd() {
        auto service = std::make_unique<FakeRewardedAdService>();
        // The raw pointer is taken before the move, which leaves service empty. It stays usable
        // while rt owns the system that holds the service.
        ads = service.get();
        rt.AddSystem<ServicesSystem>(std::move(service));
        // At 60 frames per second these are 30 frames to load and 60 to watch.
        ads->Behaviour().loadSeconds = 0.5;
        ads->Behaviour().watchSeconds = 1.0;
    }
};

}  // namespace

TEST_F(PlatformServicesRewardedAd, LoadShowRewardCloseArriveInOrderOnTheirFrames) {
    bool initialized = false;
    ads->Initialize([&](bool ok) { initialized = ok; });
    EXPECT_FALSE(initialized) << "never inside the call";
    rt.RunFrame();
    EXPECT_TRUE(initialized && ads->IsInitialized());

    AdSpy spy;
    auto ad = ads->CreateRewardedAd("unit-rewarded");
    ad->SetHandlers(spy.Handlers());
    ad->Load();  // frame 1 (t = 1/60): due at frame 31
    rt.RunFrames(29);
    EXPECT_FALSE(ad->IsLoaded());
    rt.RunFrame();
    EXPECT_TRUE(ad->IsLoaded());

    ad->Show();  // frame 31
    EXPECT_TRUE(ads->IsShowing());
    rt.RunFrames(61);
    // Show is called on frame 31 and the opening arrives one frame later, but the watch time
    // counts from the call: 31 + 60 = 91. The reward and the close share that frame, with the
    // reward first.
    EXPECT_EQ(spy.lines, (std::vector<std::string>{"loaded@31", "opening@32", "reward:Reward:1@91", "closed@91"}));
    EXPECT_FALSE(ad->IsLoaded()) << "an ad is single use";
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_EQ(ads->CreatedUnitIds(), std::vector<std::string>{"unit-rewarded"});
    EXPECT_EQ(ads->LoadRequests(), 1);
    EXPECT_EQ(ads->ShowRequests(), 1);
}

TEST_F(PlatformServicesRewardedAd, FailurePathsReportTheServiceMessage) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*configure)(FakeAdBehaviour&);
        bool showWithoutLoading;
        std::vector<std::string> expected;  // without frames
    };
    // Show is called even when loading has failed, which is why the first case expects two
    // messages.
    const Case cases[] = {
        {"load fails",
         [](FakeAdBehaviour& b) { b.loadSucceeds = false; },
         false,
         {"loadfailed:No fill.", "showfailed:The ad is not loaded."}},
        {"not loaded", [](FakeAdBehaviour&) {}, true, {"showfailed:The ad is not loaded."}},
        {"show fails",
         [](FakeAdBehaviour& b) { b.showSucceeds = false; },
         false,
         {"loaded", "showfailed:The ad could not be shown."}},
        {"user skips", [](FakeAdBehaviour& b) { b.userWatchesToEnd = false; }, false, {"loaded", "opening", "closed"}},
    };
    for (const Case& c : cases) {
        // The cases share the fixture's service, so its behaviour is saved here and put back at
        // the end of the pass; otherwise one case's failure would leak into the next.
        FakeAdBehaviour saved = ads->Behaviour();
        c.configure(ads->Behaviour());
        AdSpy spy;
        auto ad = ads->CreateRewardedAd("unit");
        ad->SetHandlers(spy.Handlers());
        if (!c.showWithoutLoading) {
            ad->Load();
            // 60 frames cover the 30 that loading takes, and the 120 after Show cover the 60 of
            // watching.
            rt.RunFrames(60);
        }
        ad->Show();
        rt.RunFrames(120);
        std::vector<std::string> got;
        for (const auto& line : spy.lines) got.push_back(line.substr(0, line.find('@')));
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_FALSE(ads->IsShowing()) << c.name;
        ads->Behaviour() = saved;
    }
}

TEST_F(PlatformServicesRewardedAd, SecondShowAndDestroyedAdsGetNoRewardTwice) {
    AdSpy first;
    AdSpy second;
    auto a = ads->CreateRewardedAd("unit");
    auto b = ads->CreateRewardedAd("unit");
    a->SetHandlers(first.Handlers());
    b->SetHandlers(second.Handlers());
    a->Load();
    b->Load();
    rt.RunFrames(60);
    a->Show();
    b->Show();  // another ad is on screen
    a->Show();  // already spent
    rt.RunFrame();
    // The two lines are b's own loaded message and the refusal, so nothing from the first ad
    // reached the second spy.
    ASSERT_EQ(second.lines.size(), 2u);
    EXPECT_EQ(second.lines[1].substr(0, second.lines[1].find('@')), "showfailed:Another ad is being shown.");
    EXPECT_TRUE(b->IsLoaded()) << "the refused ad stays usable";

    // The game drops the ad while it is on screen: its later notifications vanish.
    a.reset();
    rt.RunFrames(120);
    std::vector<std::string> got;
    for (const auto& line : first.lines) got.push_back(line.substr(0, line.find('@')));
    // Neither a reward nor a close is recorded after the reset, and the second Show on the spent
    // ad fails with a message of its own. The service still ends up with no ad showing.
    EXPECT_EQ(got, (std::vector<std::string>{"loaded", "opening", "showfailed:The ad has already been shown."}));
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(PlatformServicesRewardedAd, ClosedHandlerMayReplaceItsOwnAd) {
    std::unique_ptr<RewardedAd> current;
    int closes = 0;
    int loads = 0;
    // A std::function is used because the closed handler has to call this same function again,
    // which a lambda held in auto cannot do by its own name.
    std::function<void()> createAndLoad = [&] {
        current = ads->CreateRewardedAd("unit");
        current->SetHandlers({[&] { ++loads; },
                              {},
                              {},
                              {},
                              {},
                              [&] {
                                  // The assignment inside createAndLoad replaces current, so the
                                  // service has to cope with the ad and its handlers being
                                  // destroyed in the middle of this call.
                                  ++closes;
                                  createAndLoad();  // destroys the ad whose handler is running
                              }});
        current->Load();
    };
    createAndLoad();
    rt.RunFrames(60);
    current->Show();
    // About 60 frames bring the close and 30 more load the replacement, so 120 are enough for
    // both. The replacement is never shown, hence one close but two loads.
    rt.RunFrames(120);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(current->IsLoaded());
}

TEST(PlatformServicesCallbackQueue, CallbacksPostedFromAnotherThreadRunInDrainOnly) {
    PlatformCallbackQueue queue;
    std::vector<int> order;
    std::thread platform([&] {
        // i is captured by value because the callbacks run long after the loop has ended. They all
        // run on the thread that drains, so order needs no lock.
        for (int i = 0; i < 100; ++i) queue.Post([&order, i] { order.push_back(i); });
    });
    platform.join();
    EXPECT_TRUE(order.empty());
    // The outer callback posts another one while the queue is being drained. Drain handles what
    // was queued when it began, which keeps a callback that reposts itself from holding it in an
    // endless loop.
    queue.Post([&] { queue.Post([&] { order.push_back(-1); }); });
    queue.Drain();
    ASSERT_EQ(order.size(), 100u);
    EXPECT_EQ(order.front(), 0);
    EXPECT_EQ(order.back(), 99);
    EXPECT_FALSE(queue.Empty()) << "posted while draining: waits for the next drain";
    queue.Drain();
    EXPECT_EQ(order.back(), -1);
}
