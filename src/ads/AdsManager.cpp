/*
 * Keeps one rewarded advertisement loaded and answers one request at a time. Start creates the
 * first advertisement once the service is ready; a close or a failure to show reports the outcome
 * and loads a replacement, while a failed load is retried after a growing delay. A request holds
 * isAdShowing and the stored callback until its outcome is reported. Service callbacks hold a weak
 * token on alive and do nothing once OnDestroy has released it.
 */
#include "ads/AdsManager.h"

#include <algorithm>

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServicesSystem.h"

namespace Quorvel {

namespace {
constexpr const char* Category = "Ads";
}

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

bool AdsManager::IsAdsReady() {
    const AdsManager* self = Instance();
    return self && self->IsRewardedAdLoaded();
}

bool AdsManager::IsRewardedAdLoaded() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

void AdsManager::ShowRewardAd(ResultCallback callback) {
    if (AdsManager* self = Instance()) {
        self->Request(std::move(callback));
        return;
    }
    Engine::Log::Warning(Category, "no advertisement manager runs; the request fails");
    if (callback) callback(RewardedAdResult::Failed, NoAdsMessage);
}

// No advertisement is shown here; the continuation runs at once, before the call returns.
void AdsManager::ShowInterstitialAd(const std::function<void()>& continuation) {
    if (continuation) continuation();
}

void AdsManager::Awake() {
    ClaimInstance(this);
}

void AdsManager::Start() {
    // Only the instance claimed in Awake talks to the service, so a duplicate loads nothing.
    if (Instance() != this) return;
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services) {
        Engine::Log::Warning(Category, "no platform services: the game offers no advertisement");
        return;
    }
    Engine::RewardedAdService& service = services->Ads();
    if (service.IsInitialized()) {
        CreateAndLoadRewardedAd();
        return;
    }
    // Initialisation may finish after this object is gone; the token is checked before `this` is
    // touched.
    std::weak_ptr<bool> token = alive;
    service.Initialize([this, token](bool ok) {
        if (token.expired()) return;
        if (ok) {
            CreateAndLoadRewardedAd();
        } else {
            Engine::Log::Warning(Category, "the advertising service did not start; no advertisement is offered");
        }
    });
}

void AdsManager::OnDestroy() {
    *alive = false;
    // Expires every token before the advertisement is released, so handlers called during its
    // teardown return early. A callback still pending is dropped without being called.
    alive.reset();
    rewardedAd.reset();
    onRewaredAdResult = nullptr;
}

void AdsManager::CreateAndLoadRewardedAd() {
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services) return;
    // A waiting retry would otherwise replace the advertisement created here.
    StopRoutine(retrying);
    rewardedAd = services->Ads().CreateRewardedAd(UnitId);
    std::weak_ptr<bool> token = alive;
    Engine::RewardedAdHandlers handlers;
    handlers.onLoaded = [this, token] {
        if (token.expired()) return;
        nextRetrySeconds = 0.0;
        OnAdsLoadStatusChanged.Invoke(true);
        Events().QV.IsAdLoaded.Invoke(true);
    };
    handlers.onFailedToLoad = [this, token](const std::string& message) {
        if (token.expired()) return;
        Engine::Log::Warning(Category, "rewarded advertisement \"{}\" did not load: {}", UnitId, message);
        OnAdsLoadStatusChanged.Invoke(false);
        Events().QV.IsAdLoaded.Invoke(false);
        OnLoadFailed();
    };
    handlers.onFailedToShow = [this, token](const std::string& message) {
        if (token.expired()) return;
        Engine::Log::Warning(Category, "rewarded advertisement \"{}\" could not be shown: {}", UnitId, message);
        isAdShowing = false;
        Report(RewardedAdResult::Failed, message);
        // A spent or broken advertisement is replaced, as after a close.
        CreateAndLoadRewardedAd();
    };
    handlers.onEarnedReward = [this, token](const std::string&, double) {
        // Earning the reward only records the result; the requester hears of it when the
        // advertisement closes.
        if (!token.expired()) adResult = RewardedAdResult::Finished;
    };
    handlers.onClosed = [this, token] {
        if (token.expired()) return;
        isAdShowing = false;
        Report(adResult, {});
        CreateAndLoadRewardedAd();
    };
    // Handlers are set before Load so that an immediate outcome is not missed.
    rewardedAd->SetHandlers(std::move(handlers));
    rewardedAd->Load();
}

void AdsManager::OnLoadFailed() {
    // The wait starts at RetrySeconds and doubles up to MaxRetrySeconds, so a third failure in a
    // row waits four times the first delay unless capped. A successful load sets it back to zero.
    nextRetrySeconds = nextRetrySeconds <= 0.0 ? RetrySeconds : std::min(nextRetrySeconds * 2.0, MaxRetrySeconds);
    StopRoutine(retrying);
    // An inactive owner gets no retry; the next request then starts the load.
    if (Owner().ActiveInHierarchy()) retrying = StartRoutine(RetryLater(nextRetrySeconds));
}

Engine::Routine AdsManager::RetryLater(double seconds) {
    co_await Engine::Wait::RealSeconds(seconds);
    // The handle is cleared first because CreateAndLoadRewardedAd stops whatever routine it refers
    // to, which would be this one.
    retrying.Reset();
    // A request may have started a load meanwhile; only an empty slot is refilled.
    if (!isAdShowing && !IsRewardedAdLoaded()) CreateAndLoadRewardedAd();
}

// While one request is open, a second is dropped and its callback is never called. With nothing
// loaded, the request fails at once and a new load starts without waiting for the retry.
void AdsManager::Request(ResultCallback callback) {
    if (isAdShowing) {
        Engine::Log::Warning(Category, "a rewarded advertisement is already showing; the request is dropped");
        return;
    }
    isAdShowing = true;
    // Stays the result unless the reward is earned before the close.
    adResult = RewardedAdResult::Skipped;
    onRewaredAdResult = std::move(callback);
    if (IsRewardedAdLoaded()) {
        rewardedAd->Show();
        return;
    }
    ResultCallback failed = std::move(onRewaredAdResult);
    onRewaredAdResult = nullptr;
    isAdShowing = false;
    if (failed) failed(RewardedAdResult::Failed, NoAdsMessage);
    CreateAndLoadRewardedAd();
}

// The stored callback is emptied before the call, so it runs at most once and may itself make a
// new request.
void AdsManager::Report(RewardedAdResult result, const std::string& message) {
    ResultCallback callback = std::move(onRewaredAdResult);
    onRewaredAdResult = nullptr;
    if (callback) callback(result, message);
}

}  // namespace Quorvel
