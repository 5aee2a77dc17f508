#pragma once
// A games service without a network: sign-in and score reports answer after a
// delay on the frame clock, succeed or fail as told, and are recorded. A
// leaderboard shown goes to the screen the game gave it, if any.

#include <vector>

#include "platform/services/GamesService.h"
#include "platform/services/PlatformCallbackQueue.h"

namespace Quorvel::Engine {

struct FakeGamesBehaviour {
    bool signInSucceeds = true;
    double signInSeconds = 0.5;
    bool reportSucceeds = true;
    double reportSeconds = 0.2;
};

struct ReportedScore {
    std::string leaderboardId;
    std::int64_t value = 0;
    bool accepted = false;
};

class FakeGamesService final : public GamesService {
public:
    explicit FakeGamesService(ServiceTimeline::ClockFunction clock = &ServiceFrameClock);

    FakeGamesBehaviour& Behaviour() { return behaviour; }

    void Initialize() override { initialized = true; }
    void Authenticate(std::function<void(bool)> callback) override;
    bool IsAuthenticated() const override { return authenticated; }
    void ReportScore(const std::string& leaderboardId, std::int64_t value, std::function<void(bool)> callback) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    /// The accepted reports of the board, highest first.
    void LoadScores(const std::string& leaderboardId, int maxEntries,
                    std::function<void(bool, std::vector<LeaderboardEntry>)> callback) override;
    void SetLeaderboardScreen(LeaderboardScreen* value) override { screen = value; }
    void Step() override;

    // Records.
    bool IsInitialized() const { return initialized; }
    /// Every report, in order, with whether the service accepted it (set when it answers).
    const std::vector<ReportedScore>& ReportedScores() const { return reports; }
    const std::vector<std::string>& ShownLeaderboards() const { return shown; }

private:
    FakeGamesBehaviour behaviour;
    ServiceTimeline timeline;
    PlatformCallbackQueue queue;
    bool initialized = false;
    bool authenticated = false;
    std::vector<ReportedScore> reports;
    std::vector<std::string> shown;
    LeaderboardScreen* screen = nullptr;
};

}  // namespace Quorvel::Engine
