#pragma once
// The game's rewarded advertisements, over the platform's advertising service
// (Engine::RewardedAdService of the ServicesSystem). It keeps one rewarded
// advertisement loaded, shows it on request and reports one result per
// accepted request: Finished when the player earned the reward before the
// close, Skipped when the advertisement closed earlier, Failed when none was
// loaded or it could not be shown. Every result comes on the main thread,
// from the service's per-frame step; callers that pay a reward still do it on
// their next frame.
//
// - A request while an advertisement shows is dropped without a callback.
// - A request with nothing loaded reports Failed ("There are no ads to
//   display.") and starts a new load.
// - After a close a new advertisement is loaded. After a failed load a new one
//   is tried after RetrySeconds, doubled on each failure in a row up to
//   MaxRetrySeconds, so one empty answer does not end advertising for the session.
// - QVEvent.IsAdLoaded tells the shop and the result pages whenever a load ends.
//
// One instance lives on the main scene for the whole game; the first created
// wins and a later one destroys its own object.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "types/RewardedAdResult.h"

namespace Quorvel::Engine {
class RewardedAd;
}

namespace Quorvel {

class AdsManager : public Engine::Component, public Engine::SingleInstance<AdsManager> {
public:
    static constexpr const char* NoAdsMessage = "There are no ads to display.";

    /// The unit identifier issued for the game's rewarded advertisements.
    std::string UnitId = "quorvel-rewarded";
    /// Real seconds before a failed load is tried again, and the longest such pause.
    double RetrySeconds = 15.0;
    double MaxRetrySeconds = 240.0;

    using ResultCallback = std::function<void(RewardedAdResult result, const std::string& message)>;

    /// Told true when a load succeeds and false when it fails.
    Engine::Event<bool> OnAdsLoadStatusChanged;

    /// A rewarded advertisement exists and is loaded.
    static bool IsAdsReady();
    /// Shows the loaded advertisement; `callback` gets its outcome at most once (never for a dropped request).
    static void ShowRewardAd(ResultCallback callback);
    /// The game shows no interstitial advertisements: `continuation` runs at once.
    static void ShowInterstitialAd(const std::function<void()>& continuation);

    bool IsRewardedAdLoaded() const;
    bool IsAdShowing() const { return isAdShowing; }

    AdsManager();
    ~AdsManager() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateAndLoadRewardedAd();
    void Request(ResultCallback callback);
    void Report(RewardedAdResult result, const std::string& message);
    void OnLoadFailed();
    Engine::Routine RetryLater(double seconds);

    std::unique_ptr<Engine::RewardedAd> rewardedAd;
    ResultCallback onRewaredAdResult;
    RewardedAdResult adResult = RewardedAdResult::Skipped;
    bool isAdShowing = false;
    double nextRetrySeconds = 0.0;
    Engine::RoutineHandle retrying;
    // Set false when this component goes, so late service notifications do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Quorvel
