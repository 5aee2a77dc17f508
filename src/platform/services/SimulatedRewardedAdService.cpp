/*
 * Plays rewarded advertisements without a network, with delays and failures drawn from a seeded
 * generator. An Ad takes the game's requests and a Screen runs the countdown of the one showing;
 * both answer through the service's queue. Step first runs the delayed work that fell due, then
 * advances or drops the screen, and drains the queue last, so what the first two post is delivered
 * in the same call. The Ad owns its state while the timeline, queue and screen refer to it weakly,
 * so destroying the Ad silences it.
 */
#include "platform/services/SimulatedRewardedAdService.h"

#include <algorithm>
#include <cassert>

#include "platform/services/RewardedAdState.h"

namespace Quorvel::Engine {

namespace {

using RewardedAdDetail::AdState;
using RewardedAdDetail::Notify;

// These pick a handler for Notify when the notification is delivered, not when it is posted, so
// handlers replaced in between take effect. Each returns a copy.
constexpr auto OnLoaded = [](RewardedAdHandlers& h) { return h.onLoaded; };
constexpr auto OnFailedToLoad = [](RewardedAdHandlers& h) { return h.onFailedToLoad; };
constexpr auto OnOpening = [](RewardedAdHandlers& h) { return h.onOpening; };
constexpr auto OnFailedToShow = [](RewardedAdHandlers& h) { return h.onFailedToShow; };
constexpr auto OnEarnedReward = [](RewardedAdHandlers& h) { return h.onEarnedReward; };
constexpr auto OnClosed = [](RewardedAdHandlers& h) { return h.onClosed; };

}  // namespace

SimulatedAdSettings SimulatedAdSettings::Reliable(double adSeconds) {
    SimulatedAdSettings s;
    s.InitializeSeconds = 0.0;
    // Equal bounds make each load last exactly 0.5 seconds, whatever the generator gives.
    s.MinLoadSeconds = s.MaxLoadSeconds = 0.5;
    s.NoFillRate = 0.0;
    s.ShowFailureRate = 0.0;
    s.AdSeconds = adSeconds;
    return s;
}

// The advertisement on the screen. Its reward falls due in Step; Close ends it.
class SimulatedRewardedAdService::Screen final : public RewardedAdScreen {
public:
    Screen(SimulatedRewardedAdService& service, std::weak_ptr<AdState> ad)
        : service(service), ad(std::move(ad)), openedAt(service.timeline.Now()) {}

    double Length() const override { return service.settings.AdSeconds; }
    double Elapsed() const override { return std::max(0.0, service.timeline.Now() - openedAt); }
    bool RewardEarned() const override { return rewarded; }

    void Close() override {
        // Posted first, because the reset below destroys this object and its members. A reward
        // already earned stands earlier in the queue, so onEarnedReward still precedes onClosed.
        Notify(service.queue, ad, OnClosed);
        // Ends this screen: the caller must not use it after the call.
        service.screen.reset();
    }

    /// Earns the reward once the countdown has run out (Step calls it every frame).
    void Advance() {
        // The small tolerance absorbs rounding in the clock: for a 15 second advertisement,
        // 14.9999995 elapsed already counts as finished.
        if (rewarded || Elapsed() + 1e-6 < Length()) return;
        // The screen stays up after the reward until it is closed, so Advance keeps being called;
        // this flag holds the reward to one.
        rewarded = true;
        Notify(service.queue, ad, OnEarnedReward, std::string("Reward"), 1.0);
    }
    bool AdIsGone() const { return ad.expired(); }

private:
    SimulatedRewardedAdService& service;
    std::weak_ptr<AdState> ad;
    double openedAt;
    bool rewarded = false;
};

class SimulatedRewardedAdService::Ad final : public RewardedAd {
public:
    Ad(SimulatedRewardedAdService& service, const std::string& unitId)
        : service(service), serviceAlive(service.alive), state(std::make_shared<AdState>()) {
        state->unitId = unitId;
    }

    const std::string& UnitId() const override { return state->unitId; }
    void SetHandlers(RewardedAdHandlers handlers) override { state->handlers = std::move(handlers); }
    bool IsLoaded() const override { return state->loaded; }

    void Load() override {
        // A repeated request is dropped without a notification. After a no-fill all three flags
        // are false, so the same ad may be loaded again; once shown, it may not.
        if (!ServiceAlive() || state->loading || state->loaded || state->shown) return;
        state->loading = true;
        const SimulatedAdSettings& s = service.settings;
        // Interpolates between the bounds: with 1.5 and 4.0, a draw of 0.5 gives 1.5 + 2.5 * 0.5 =
        // 2.75 seconds. A maximum below the minimum is raised to it, so the delay is then the
        // minimum.
        const double seconds = s.MinLoadSeconds + (std::max(s.MaxLoadSeconds, s.MinLoadSeconds) - s.MinLoadSeconds) *
                                                      static_cast<double>(service.rng.Value());
        // Decided now rather than when the load falls due, so the sequence of random draws follows
        // the order of the calls and not the clock.
        const bool fills = !service.Roll(s.NoFillRate);
        std::weak_ptr<AdState> weak = state;
        PlatformCallbackQueue& queue = service.queue;
        service.timeline.After(seconds, [weak, fills, &queue] {
            std::shared_ptr<AdState> ad = weak.lock();
            if (!ad) return;
            ad->loading = false;
            ad->loaded = fills;
            if (fills) {
                Notify(queue, weak, OnLoaded);
            } else {
                Notify(queue, weak, OnFailedToLoad, std::string("No fill: no advertisement is available."));
            }
        });
    }

    void Show() override {
        if (!ServiceAlive()) return;
        std::weak_ptr<AdState> weak = state;
        // Tested before the loaded flag, which showing clears; the other way round, a spent ad
        // would be reported as not loaded.
        if (state->shown) {
            Notify(service.queue, weak, OnFailedToShow, std::string("The ad has already been shown."));
            return;
        }
        if (!state->loaded) {
            Notify(service.queue, weak, OnFailedToShow, std::string("The ad is not loaded."));
            return;
        }
        // Refused before the ad is spent, so it stays loaded and can be shown once the other
        // screen has closed.
        if (service.screen) {
            Notify(service.queue, weak, OnFailedToShow, std::string("Another ad is being shown."));
            return;
        }
        // An ad is single use: whatever happens now, it is spent.
        state->loaded = false;
        state->shown = true;
        if (service.Roll(service.settings.ShowFailureRate)) {
            Notify(service.queue, weak, OnFailedToShow, std::string("The ad could not be played."));
            return;
        }
        service.screen = std::make_unique<Screen>(service, weak);
        // Posted before the new screen can post anything, so onOpening arrives ahead of the reward
        // and the close.
        Notify(service.queue, weak, OnOpening);
    }

private:
    bool ServiceAlive() const {
        // The service holds the only strong reference, so this expires with it. Check it before
        // touching `service`, which is a plain reference.
        const bool alive = !serviceAlive.expired();
        assert(alive && "RewardedAd: used after its service was destroyed");
        return alive;
    }

    SimulatedRewardedAdService& service;
    std::weak_ptr<bool> serviceAlive;
    std::shared_ptr<AdState> state;
};

SimulatedRewardedAdService::SimulatedRewardedAdService(SimulatedAdSettings settings,
                                                       ServiceTimeline::ClockFunction clock)
    : settings(settings), timeline(std::move(clock)), rng(settings.Seed) {}

SimulatedRewardedAdService::~SimulatedRewardedAdService() = default;

bool SimulatedRewardedAdService::Roll(double rate) {
    // Rates at either end draw nothing from the generator. In between, a rate of 0.1 succeeds on a
    // draw of 0.04 and fails on 0.1 or more.
    if (rate <= 0.0) return false;
    return rate >= 1.0 || static_cast<double>(rng.Value()) < rate;
}

void SimulatedRewardedAdService::Initialize(std::function<void(bool)> completion) {
    // Even a delay of zero waits for the next Step, since only RunDue starts scheduled actions.
    timeline.After(settings.InitializeSeconds, [this, completion = std::move(completion)] {
        initialized = true;
        if (completion) queue.Post([completion] { completion(true); });
    });
}

std::unique_ptr<RewardedAd> SimulatedRewardedAdService::CreateRewardedAd(const std::string& unitId) {
    return std::make_unique<Ad>(*this, unitId);
}

RewardedAdScreen* SimulatedRewardedAdService::ShowingScreen() {
    return screen.get();
}

void SimulatedRewardedAdService::Step() {
    timeline.RunDue();
    if (screen) {
        // An ad destroyed while on the screen takes its screen with it.
        if (screen->AdIsGone()) {
            screen.reset();
        } else {
            screen->Advance();
        }
    }
    // Handlers run after the screen work above, so one that closes the screen or destroys its ad
    // cannot pull the screen away while Step is using it.
    queue.Drain();
}

}  // namespace Quorvel::Engine
