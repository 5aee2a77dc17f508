/*
 * Answers reachability queries from one process-wide atomic, which holds either an override or -1
 * for none. Since -1 lies outside the enum's values 0 to 2, it cannot clash with a real state.
 */
#include "platform/net/NetworkReachability.h"

#include <atomic>

namespace Quorvel::Engine::Reachability {

namespace {
constexpr int kNoOverride = -1;
std::atomic<int> overrideState{kNoOverride};
}  // namespace

NetworkReachability Current() {
    const int state = overrideState.load();
    return state == kNoOverride ? NetworkReachability::ReachableViaLocalArea : static_cast<NetworkReachability>(state);
}

bool IsReachable() {
    return Current() != NetworkReachability::NotReachable;
}

void SetOverride(NetworkReachability state) {
    overrideState.store(static_cast<int>(state));
}

void ClearOverride() {
    overrideState.store(kNoOverride);
}

}  // namespace Quorvel::Engine::Reachability
