#pragma once
// The rewarded-advertisement provider of this platform, where no advertising
// network is linked: it plays house advertisements and behaves towards the
// player as a network would. A load takes a while and sometimes finds no
// advertisement (no fill); showing one sometimes fails; a shown advertisement
// counts down on a full-screen view and earns its reward when the countdown
// ends, once; closing the view earlier pays nothing.
//
// The provider does not draw. While an advertisement shows, ShowingScreen
// reports it (length, time elapsed, reward earned) and the game draws the view
// with a countdown and a close control, whose tap calls Close. Times run on
// the Runtime's frame clock, so under the virtual clock they are exact frame
// counts, and the chances come from a seeded generator: with the settings of
// a test every run is the same.

#include <memory>
#include <string>

#include "platform/core/Random.h"
#include "platform/services/PlatformCallbackQueue.h"
#include "platform/services/RewardedAdService.h"

namespace Quorvel::Engine {

struct SimulatedAdSettings {
    double InitializeSeconds = 0.5;
    /// A load takes a time drawn uniformly from this range.
    double MinLoadSeconds = 1.5;
    double MaxLoadSeconds = 4.0;
    /// Chance (0..1) that a load finds no advertisement.
    double NoFillRate = 0.1;
    /// Chance (0..1) that showing a loaded advertisement fails.
    double ShowFailureRate = 0.03;
    /// From opening to the reward.
    double AdSeconds = 15.0;
    std::uint64_t Seed = 1;

    /// Every load fills at once, no show fails, an advertisement lasts `adSeconds`.
    static SimulatedAdSettings Reliable(double adSeconds);
};

class SimulatedRewardedAdService final : public RewardedAdService {
public:
    explicit SimulatedRewardedAdService(SimulatedAdSettings settings = {},
                                        ServiceTimeline::ClockFunction clock = &ServiceFrameClock);
    ~SimulatedRewardedAdService() override;

    const SimulatedAdSettings& Settings() const { return settings; }

    void Initialize(std::function<void(bool)> completion) override;
    bool IsInitialized() const override { return initialized; }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
    void Step() override;
    RewardedAdScreen* ShowingScreen() override;

private:
    class Ad;
    class Screen;
    friend class Ad;
    friend class Screen;

    /// True with chance `rate`.
    bool Roll(double rate);

    SimulatedAdSettings settings;
    ServiceTimeline timeline;
    PlatformCallbackQueue queue;
    Random rng;
    // Set false on destruction; ads outliving the service know it is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool initialized = false;
    // The advertisement on the screen, if any (owned here; it refers to its ad weakly).
    std::unique_ptr<Screen> screen;
};

}  // namespace Quorvel::Engine
