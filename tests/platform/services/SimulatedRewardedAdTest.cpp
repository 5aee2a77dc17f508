/*
 * Drives a simulated rewarded-ad service through a Runtime, frame by frame, and checks which
 * events an advertisement reports and in what order. The fixture hands the service to a
 * ServicesSystem, and MakeAd connects the handlers of an ad to the shared list `heard`. A test
 * then loads, shows and closes ads while frames advance the simulated time. Use must come before
 * MakeAd, which needs the service pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/services/ServicesSystem.h"
#include "platform/services/SimulatedRewardedAdService.h"

using namespace Quorvel::Engine;

namespace {

// `ads` does not own the service: the runtime does, through its ServicesSystem, so the pointer is
// valid as long as that runtime lives.
struct SimulatedAd : ::testing::Test {
    Runtime rt;
    SimulatedRewardedAdService* ads = nullptr;
    std::vector<std::string> heard;

    void Use(SimulatedAdSettings settings) {
        auto service = std::make_unique<SimulatedRewardedAdService>(settings);
        // Taken before the move below, after which `service` is empty.
        ads = service.get();
        rt.AddSystem<ServicesSystem>(std::move(service));
    }
    // The handlers are positional and push short names into `heard`. They capture the fixture, so
    // an ad must not report after the fixture is gone.
    std::unique_ptr<RewardedAd> MakeAd() {
        auto ad = ads->CreateRewardedAd("unit");
        auto at = [this](std::string what) { heard.push_back(what); };
        ad->SetHandlers({[at] { at("loaded"); }, [at](const std::string&) { at("loadfailed"); },
                         [at] { at("opening"); }, [at](const std::string&) { at("showfailed"); },
                         [at](const std::string&, double) { at("reward"); }, [at] { at("closed"); }});
        return ad;
    }
    // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so a product that
    // falls just under a whole number does not lose one: 2.9 seconds gives 174 frames.
    void Seconds(double s) { rt.RunFrames(static_cast<int>(s * 60.0 + 0.5)); }
};

}  // namespace

TEST_F(SimulatedAd, TheScreenCountsDownToOneRewardAndOnlyTheCloseControlEndsIt) {
    Use(SimulatedAdSettings::Reliable(3.0));
    auto ad = MakeAd();
    ad->Load();
    Seconds(0.4);
    EXPECT_FALSE(ad->IsLoaded()) << "a load takes its time";
    Seconds(0.2);
    ASSERT_TRUE(ad->IsLoaded());
    EXPECT_EQ(ads->ShowingScreen(), nullptr);

    ad->Show();
    rt.RunFrame();
    RewardedAdScreen* screen = ads->ShowingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_DOUBLE_EQ(screen->Length(), 3.0);
    // With the frame after Show this makes 175 frames, short of the 180 in 3 seconds; the next 0.2
    // seconds bring it to 187, past the reward.
    Seconds(2.9);
    EXPECT_FALSE(screen->RewardEarned());
    Seconds(0.2);
    EXPECT_TRUE(screen->RewardEarned());
    Seconds(5.0);
    EXPECT_EQ(ads->ShowingScreen(), screen) << "the view stays until the player closes it";
    screen->Close();
    EXPECT_EQ(ads->ShowingScreen(), nullptr);
    // The screen is gone as soon as Close returns, but the events are compared after one more
    // frame.
    rt.RunFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));

    ad->Show();
    rt.RunFrame();
    EXPECT_EQ(heard.back(), "showfailed") << "an advertisement plays once";
}

TEST_F(SimulatedAd, ClosingBeforeTheEndPaysNothing) {
    Use(SimulatedAdSettings::Reliable(10.0));
    auto ad = MakeAd();
    ad->Load();
    Seconds(1.0);
    ad->Show();
    Seconds(4.0);
    ads->ShowingScreen()->Close();
    // Runs well past the original 10 seconds, so a reward still pending after the early close
    // would be heard.
    Seconds(10.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(SimulatedAd, NoFillAndFailedShowsFollowTheirRates) {
    struct Case {
        double noFill, showFailure;
        std::vector<std::string> heard;
    };
    // Rates of 0 and 1 make the outcome certain. In the first case nothing was loaded, so Show
    // fails as well; in the second the load succeeds and the show itself fails.
    for (const Case& c : {Case{1.0, 0.0, {"loadfailed", "showfailed"}}, Case{0.0, 1.0, {"loaded", "showfailed"}}}) {
        SimulatedAdSettings settings = SimulatedAdSettings::Reliable(5.0);
        settings.NoFillRate = c.noFill;
        settings.ShowFailureRate = c.showFailure;
        // Each case has its own runtime, so frames are run on it directly; Seconds would advance
        // the fixture's `rt`. `ads` is pointed at the new service because MakeAd reads it.
        Runtime runtime;
        auto service = std::make_unique<SimulatedRewardedAdService>(settings);
        ads = service.get();
        runtime.AddSystem<ServicesSystem>(std::move(service));
        heard.clear();
        auto ad = MakeAd();
        ad->Load();
        runtime.RunFrames(60);
        ad->Show();
        runtime.RunFrames(2);
        EXPECT_EQ(heard, c.heard) << c.noFill << " " << c.showFailure;
        EXPECT_EQ(ads->ShowingScreen(), nullptr);
    }
}

TEST_F(SimulatedAd, ThePlayersSettingsSometimesHaveNoFillAndLoadWithinTheirRange) {
    SimulatedAdSettings settings;
    settings.NoFillRate = 0.3;
    Use(settings);
    std::vector<std::unique_ptr<RewardedAd>> made;
    for (int i = 0; i < 100; ++i) made.push_back(MakeAd());
    for (auto& ad : made) ad->Load();
    Seconds(settings.MinLoadSeconds - 0.1);
    EXPECT_TRUE(heard.empty()) << "no load ends before the shortest time";
    // The two waits add up to MaxLoadSeconds + 0.1, just past the longest load.
    Seconds(settings.MaxLoadSeconds - settings.MinLoadSeconds + 0.2);
    ASSERT_EQ(heard.size(), 100u) << "every load has ended by the longest time";
    const auto empty = std::count(heard.begin(), heard.end(), "loadfailed");
    // At a rate of 0.3, about 30 of 100 loads come back empty. The limits accept 16 to 44, roughly
    // three standard deviations to either side.
    EXPECT_GT(empty, 15);
    EXPECT_LT(empty, 45);
}
