#pragma once
// A mobile advertising service for rewarded advertisements. The game creates
// one RewardedAd per unit identifier it was issued, loads it, shows it once,
// and learns the outcome through the handlers. Handlers always run on the main
// thread, from the service's Step (called once per frame by ServicesSystem);
// they may destroy the ad or create a new one.

#include <functional>
#include <memory>
#include <string>

namespace Quorvel::Engine {

struct RewardedAdHandlers {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const std::string& message)> onFailedToShow;
    std::function<void(const std::string& rewardType, double amount)> onEarnedReward;
    std::function<void()> onClosed;
};

/// An advertisement on the screen that the game draws itself: providers
/// without a screen of their own (the simulated one) report it here, and the
/// game shows its countdown and close control in its own style.
class RewardedAdScreen {
public:
    virtual ~RewardedAdScreen() = default;
    /// Seconds from opening to the reward.
    virtual double Length() const = 0;
    /// Seconds since the advertisement opened.
    virtual double Elapsed() const = 0;
    /// The countdown has run out and the reward was earned.
    virtual bool RewardEarned() const = 0;
    /// The player's close control: ends the advertisement; onClosed follows, and no
    /// reward when it comes before the end.
    virtual void Close() = 0;
};

/// One advertisement; shown at most once. Destroying it drops its pending notifications.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual const std::string& UnitId() const = 0;
    virtual void SetHandlers(RewardedAdHandlers handlers) = 0;
    /// Starts loading (a default request); ends in onLoaded or onFailedToLoad.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows a loaded ad: onOpening, then onEarnedReward if the user watched
    /// to the end, then onClosed. An ad that is not loaded gives onFailedToShow.
    virtual void Show() = 0;
};

class RewardedAdService {
public:
    virtual ~RewardedAdService() = default;
    /// Completion (success flag) arrives through Step.
    virtual void Initialize(std::function<void(bool)> completion) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
    /// Main thread, once per frame: delivers pending notifications.
    virtual void Step() = 0;
    /// The advertisement on the screen when the game has to draw it; null when
    /// none shows or the provider draws its own.
    virtual RewardedAdScreen* ShowingScreen() { return nullptr; }
};

}  // namespace Quorvel::Engine
