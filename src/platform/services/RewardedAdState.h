#pragma once
// The state an advertising provider keeps for one rewarded advertisement, and
// how it posts a notification to the advertisement's handlers: through the
// provider's callback queue, dropped when the advertisement is gone by
// delivery. Shared by the providers of this platform (the fake for tests and
// the simulated one).

#include <memory>
#include <string>

#include "platform/services/PlatformCallbackQueue.h"
#include "platform/services/RewardedAdService.h"

namespace Quorvel::Engine::RewardedAdDetail {

struct AdState {
    std::string unitId;
    RewardedAdHandlers handlers;
    bool loading = false;
    bool loaded = false;
    bool shown = false;
};

// The handler is copied before the call because it may destroy the ad.
template <class Pick, class... A>
void Notify(PlatformCallbackQueue& queue, const std::weak_ptr<AdState>& weak, Pick pick, A... args) {
    queue.Post([weak, pick, args...] {
        std::shared_ptr<AdState> state = weak.lock();
        if (!state) return;
        auto handler = pick(state->handlers);
        if (handler) handler(args...);
    });
}

}  // namespace Quorvel::Engine::RewardedAdDetail
