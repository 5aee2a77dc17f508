#pragma once
// A rewarded-advertisement service without a network: loads take a while on
// the frame clock, shows play out as opening, reward, close, and tests can make
// any step fail. It records what the game asked for.

#include <memory>
#include <string>
#include <vector>

#include "platform/services/PlatformCallbackQueue.h"
#include "platform/services/RewardedAdService.h"

namespace Quorvel::Engine {

struct FakeAdBehaviour {
    bool initializeSucceeds = true;
    double initializeSeconds = 0.0;
    bool loadSucceeds = true;
    double loadSeconds = 1.0;
    std::string loadFailureMessage = "No fill.";
    bool showSucceeds = true;
    std::string showFailureMessage = "The ad could not be shown.";
    /// False: the user closes the ad before the reward.
    bool userWatchesToEnd = true;
    /// From opening to the reward (or to an early close).
    double watchSeconds = 5.0;
    std::string rewardType = "Reward";
    double rewardAmount = 1.0;
};

class FakeRewardedAdService final : public RewardedAdService {
public:
    explicit FakeRewardedAdService(ServiceTimeline::ClockFunction clock = &ServiceFrameClock);
    ~FakeRewardedAdService() override;

    /// Applies to loads and shows started from now on.
    FakeAdBehaviour& Behaviour() { return behaviour; }

    void Initialize(std::function<void(bool)> completion) override;
    bool IsInitialized() const override { return initialized; }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
    void Step() override;

    // Records.
    const std::vector<std::string>& CreatedUnitIds() const { return createdUnitIds; }
    int LoadRequests() const { return loadRequests; }
    int ShowRequests() const { return showRequests; }
    /// True while an ad is on screen (between opening and close).
    bool IsShowing() const { return showing; }

private:
    class Ad;
    friend class Ad;

    FakeAdBehaviour behaviour;
    ServiceTimeline timeline;
    PlatformCallbackQueue queue;
    // Set false on destruction; scheduled work holds it to know the service is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool initialized = false;
    bool showing = false;
    std::vector<std::string> createdUnitIds;
    int loadRequests = 0;
    int showRequests = 0;
};

}  // namespace Quorvel::Engine
