/*
 * Runs one rewarded advertisement at a time and turns the service's callbacks into a single result
 * for the caller. Start creates and loads the first one once the service is initialized; Request
 * shows it and parks the callback in pending; the closed or failed-to-show handler passes the
 * outcome to Report, and closing also loads the next. The handlers hold a weak reference to alive,
 * so they go quiet once OnDestroy drops it.
 */
#include "play/ResultAdOffer.h"

#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServicesSystem.h"
#include "events/GameEvents.h"

namespace Quorvel {

// Defined here because destroying the unique_ptr needs the full RewardedAd type, which the header
// only forward-declares.
ResultAdOffer::ResultAdOffer() = default;
ResultAdOffer::~ResultAdOffer() = default;

bool ResultAdOffer::IsReady() {
    const ResultAdOffer* self = Instance();
    return self && self->ad && self->ad->IsLoaded();
}

void ResultAdOffer::Show(ResultCallback callback) {
    if (ResultAdOffer* self = Instance()) {
        self->Request(std::move(callback));
        return;
    }
    Engine::Log::Warning("Ads", "No rewarded advertisement service on this screen.");
    if (callback) callback(RewardedAdResult::Failed);
}

void ResultAdOffer::Awake() {
    ClaimInstance(this);
}

void ResultAdOffer::Start() {
    if (Instance() != this) return;
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services) {
        Engine::Log::Warning("Ads", "No platform services: the result screens offer no advertisement.");
        return;
    }
    Engine::RewardedAdService& service = services->Ads();
    if (service.IsInitialized()) {
        CreateAndLoad();
        return;
    }
    // Initialization can finish after this component is gone, so the callback tests the token
    // before it touches `this`.
    std::weak_ptr<bool> token = alive;
    service.Initialize([this, token](bool ok) {
        if (token.expired()) return;
        if (ok) {
            CreateAndLoad();
        } else {
            Engine::Log::Warning("Ads", "The advertising service did not start.");
        }
    });
}

void ResultAdOffer::OnDestroy() {
    *alive = false;
    alive.reset();
    ad.reset();
    pending = nullptr;
}

void ResultAdOffer::CreateAndLoad() {
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services) return;
    ad = services->Ads().CreateRewardedAd(UnitId);
    std::weak_ptr<bool> token = alive;
    Engine::RewardedAdHandlers handlers;
    handlers.onLoaded = [token] {
        if (!token.expired()) Events().QV.IsAdLoaded.Invoke(true);
    };
    handlers.onFailedToLoad = [token](const std::string& message) {
        if (token.expired()) return;
        Engine::Log::Warning("Ads", "Rewarded advertisement failed to load: {}", message);
        Events().QV.IsAdLoaded.Invoke(false);
    };
    handlers.onFailedToShow = [this, token](const std::string& message) {
        if (token.expired()) return;
        Engine::Log::Warning("Ads", "Rewarded advertisement failed to show: {}", message);
        // Cleared before Report, so a callback that asks for another advertisement is not turned
        // away as already showing.
        showing = false;
        Report(RewardedAdResult::Failed);
    };
    handlers.onEarnedReward = [this, token](const std::string&, double) {
        // The reward is only noted here; the caller hears of it when the advertisement closes.
        if (!token.expired()) adResult = RewardedAdResult::Finished;
    };
    handlers.onClosed = [this, token] {
        if (token.expired()) return;
        showing = false;
        Report(adResult);
        CreateAndLoad();
    };
    ad->SetHandlers(std::move(handlers));
    ad->Load();
}

void ResultAdOffer::Request(ResultCallback callback) {
    if (showing) {
        Engine::Log::Warning("Ads", "A rewarded advertisement is already showing; the request is dropped.");
        return;
    }
    if (ad && ad->IsLoaded()) {
        showing = true;
        // Closing without an earned reward leaves this value, so the caller gets Skipped.
        adResult = RewardedAdResult::Skipped;
        pending = std::move(callback);
        ad->Show();
        return;
    }
    if (callback) callback(RewardedAdResult::Failed);
    CreateAndLoad();
}

void ResultAdOffer::Report(RewardedAdResult result) {
    // Emptied before the call, so a request made inside the callback keeps its own pending entry.
    ResultCallback callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(result);
}

}  // namespace Quorvel
