/*
 * Simulates sign-in, score reports and leaderboards in memory. Sign-in and report outcomes are
 * decided at the call, wait on the timeline and then reach the caller through the queue, both
 * driven by Step. Sign-in gates the boards, and they are built from the recorded reports.
 */
#include "platform/services/FakeGamesService.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Quorvel::Engine {

FakeGamesService::FakeGamesService(ServiceTimeline::ClockFunction clock) : timeline(std::move(clock)) {}

void FakeGamesService::Authenticate(std::function<void(bool)> callback) {
    const bool succeeds = initialized && behaviour.signInSucceeds;
    if (!initialized) Log::Warning("Services", "games service: Authenticate before Initialize; sign-in fails");
    timeline.After(behaviour.signInSeconds, [this, succeeds, callback = std::move(callback)] {
        // Sign-in is sticky: a later failed attempt reports false but does not sign the user out.
        authenticated = authenticated || succeeds;
        if (callback) queue.Post([callback, succeeds] { callback(succeeds); });
    });
}

void FakeGamesService::ReportScore(const std::string& leaderboardId, std::int64_t value,
                                   std::function<void(bool)> callback) {
    // The delayed answer finds its record by index, because later reports can reallocate the
    // vector and would invalidate a reference.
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
    if (screen) screen->ShowLeaderboard(leaderboardId);
}

void FakeGamesService::LoadScores(const std::string& leaderboardId, int maxEntries,
                                  std::function<void(bool, std::vector<LeaderboardEntry>)> callback) {
    // The rows are a snapshot taken now, without a timeline delay; a report still waiting for its
    // answer is left out.
    std::vector<LeaderboardEntry> entries;
    for (const ReportedScore& report : reports) {
        if (report.accepted && report.leaderboardId == leaderboardId)
            entries.push_back({0, "Player", report.value, "", true});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Value > b.Value; });
    if (entries.size() > static_cast<std::size_t>(std::max(0, maxEntries))) entries.resize(std::max(0, maxEntries));
    // Ranks follow the sorted position, so equal scores get different ranks, the earlier report
    // first.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Rank = static_cast<int>(i) + 1;
    const bool ok = authenticated;
    if (!ok) entries.clear();
    if (callback) queue.Post([callback = std::move(callback), ok, entries] { callback(ok, entries); });
}

void FakeGamesService::Step() {
    // Work that falls due posts its callbacks here, so draining afterwards delivers them in the
    // same Step.
    timeline.RunDue();
    queue.Drain();
}

}  // namespace Quorvel::Engine
