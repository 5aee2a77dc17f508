/*
 * Simulates the life of rewarded ads: load, show once, reward, close. The service owns the
 * timeline, the queue and the flag that allows one ad on screen at a time; each ad keeps its own
 * state and schedules its steps on the service. Scheduled work refers to that state weakly, so an
 * ad can be destroyed while a load or show is pending.
 */
#include "platform/services/FakeRewardedAdService.h"

#include <cassert>

#include "platform/services/RewardedAdState.h"

namespace Quorvel::Engine {

using RewardedAdDetail::AdState;
using RewardedAdDetail::Notify;

class FakeRewardedAdService::Ad final : public RewardedAd {
public:
    Ad(FakeRewardedAdService& service, const std::string& unitId)
        : service(service), serviceAlive(service.alive), state(std::make_shared<AdState>()) {
        state->unitId = unitId;
    }

    const std::string& UnitId() const override { return state->unitId; }
    void SetHandlers(RewardedAdHandlers handlers) override { state->handlers = std::move(handlers); }
    bool IsLoaded() const override { return state->loaded; }

    void Load() override {
        if (!ServiceAlive()) return;
        ++service.loadRequests;
        // The request is counted above even when it is ignored here. A shown ad cannot be loaded
        // again; the game has to create another.
        if (state->loading || state->loaded || state->shown) return;
        state->loading = true;
        // Copied so that changing Behaviour() during the wait does not alter a load already
        // started.
        const FakeAdBehaviour b = service.behaviour;
        std::weak_ptr<AdState> weak = state;
        PlatformCallbackQueue& queue = service.queue;
        service.timeline.After(b.loadSeconds, [weak, b, &queue] {
            std::shared_ptr<AdState> s = weak.lock();
            if (!s) return;
            s->loading = false;
            if (b.loadSucceeds) {
                s->loaded = true;
                Notify(queue, weak, [](auto& h) { return h.onLoaded; });
            } else {
                Notify(
                    queue, weak, [](auto& h) { return h.onFailedToLoad; }, b.loadFailureMessage);
            }
        });
    }

    void Show() override {
        if (!ServiceAlive()) return;
        ++service.showRequests;
        std::weak_ptr<AdState> weak = state;
        PlatformCallbackQueue& queue = service.queue;
        auto failed = [](auto& h) { return h.onFailedToShow; };
        // Tested before loaded, because showing clears that flag and a spent ad would otherwise be
        // reported as not loaded.
        if (state->shown) {
            Notify(queue, weak, failed, std::string("The ad has already been shown."));
            return;
        }
        if (!state->loaded) {
            Notify(queue, weak, failed, std::string("The ad is not loaded."));
            return;
        }
        // Refused before the ad is spent, so it stays loaded and can be shown once the other one
        // closes.
        if (service.showing) {
            Notify(queue, weak, failed, std::string("Another ad is being shown."));
            return;
        }
        // An ad is single use: whatever happens now, it is spent.
        state->loaded = false;
        state->shown = true;
        const FakeAdBehaviour b = service.behaviour;
        if (!b.showSucceeds) {
            Notify(queue, weak, failed, b.showFailureMessage);
            return;
        }
        service.showing = true;
        Notify(queue, weak, [](auto& h) { return h.onOpening; });
        FakeRewardedAdService* owner = &service;
        service.timeline.After(b.watchSeconds, [owner, weak, b, &queue] {
            // Cleared without checking that the ad still exists; otherwise destroying an ad during
            // its show would block all later shows.
            owner->showing = false;
            // The reward is posted before the close. With the default 5 seconds both come at that
            // time, and an early close only leaves the reward out.
            if (b.userWatchesToEnd)
                Notify(
                    queue, weak, [](auto& h) { return h.onEarnedReward; }, b.rewardType, b.rewardAmount);
            Notify(queue, weak, [](auto& h) { return h.onClosed; });
        });
    }

private:
    // The weak pointer expires with the service's own shared pointer. Callers must check this
    // before touching the service reference, which dangles from then on; with asserts compiled
    // out, Load and Show then do nothing.
    bool ServiceAlive() const {
        const bool alive = !serviceAlive.expired();
        assert(alive && "RewardedAd: used after its service was destroyed");
        return alive;
    }

    FakeRewardedAdService& service;
    std::weak_ptr<bool> serviceAlive;
    std::shared_ptr<AdState> state;
};

FakeRewardedAdService::FakeRewardedAdService(ServiceTimeline::ClockFunction clock) : timeline(std::move(clock)) {}

FakeRewardedAdService::~FakeRewardedAdService() = default;

void FakeRewardedAdService::Initialize(std::function<void(bool)> completion) {
    const bool succeeds = behaviour.initializeSucceeds;
    timeline.After(behaviour.initializeSeconds, [this, succeeds, completion = std::move(completion)] {
        initialized = initialized || succeeds;
        if (completion) queue.Post([completion, succeeds] { completion(succeeds); });
    });
}

std::unique_ptr<RewardedAd> FakeRewardedAdService::CreateRewardedAd(const std::string& unitId) {
    createdUnitIds.push_back(unitId);
    return std::make_unique<Ad>(*this, unitId);
}

void FakeRewardedAdService::Step() {
    // First the simulated platform does its work (posting as its thread would),
    // then the posted notifications run here, on the main thread.
    timeline.RunDue();
    queue.Drain();
}

}  // namespace Quorvel::Engine
