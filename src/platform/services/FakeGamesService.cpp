/*
 * Simulates a games service with configurable delays and outcomes. Requests put their effect on a
 * timeline; once due, it updates the state and posts the caller's callback to a queue, both driven
 * by Step.
 */
#include "platform/services/FakeGamesService.h"

#include "platform/core/Log.h"

namespace Quorvel::Engine {

FakeGamesService::FakeGamesService(ServiceTimeline::ClockFunction clock) : timeline(std::move(clock)) {}

void FakeGamesService::Authenticate(std::function<void(bool)> callback) {
    // Decided at the call, so changing `behaviour` while the request is pending does not alter its
    // result.
    const bool succeeds = initialized && behaviour.signInSucceeds;
    if (!initialized) Log::Warning("Services", "games service: Authenticate before Initialize; sign-in fails");
    timeline.After(behaviour.signInSeconds, [this, succeeds, callback = std::move(callback)] {
        // A failed later attempt does not sign the user out.
        authenticated = authenticated || succeeds;
        if (callback) queue.Post([callback, succeeds] { callback(succeeds); });
    });
}

void FakeGamesService::ReportScore(const std::string& leaderboardId, std::int64_t value,
                                   std::function<void(bool)> callback) {
    // An index stays valid when further reports make the vector reallocate before the delay ends;
    // a reference would not.
    const std::size_t index = reports.size();
    reports.push_back({leaderboardId, value, false});
    const bool succeeds = authenticated && behaviour.reportSucceeds;
    timeline.After(behaviour.reportSeconds, [this, index, succeeds, callback = std::move(callback)] {
        reports[index].accepted = succeeds;
        if (callback) queue.Post([callback, succeeds] { callback(succeeds); });
    });
}

void FakeGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    if (!authenticated) {
        Log::Warning("Services", "games service: leaderboard '{}' asked for without a signed-in user", leaderboardId);
        return;
    }
    shown.push_back(leaderboardId);
}

void FakeGamesService::Step() {
    // Runs before the drain, so callbacks posted by due work go out in the same step.
    timeline.RunDue();
    queue.Drain();
}

}  // namespace Quorvel::Engine
