#pragma once
// A games service: sign-in of the local user and leaderboards. Leaderboard
// identifiers are values the game passes. Callbacks run on the main thread
// from Step (called once per frame by ServicesSystem).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quorvel::Engine {

/// One row of a leaderboard, best first.
struct LeaderboardEntry {
    int Rank = 0;
    std::string PlayerName;
    std::int64_t Value = 0;
    /// When the score was reported, "yyyy-MM-dd HH:mm:ss" UTC.
    std::string Date;
    /// True for the signed-in player's own rows.
    bool IsLocalPlayer = false;
};

/// What a leaderboard screen is asked to show. A service that has no screen of its own (the desktop's local
/// service) shows its boards through the one the game gives it; a platform with its own screen ignores it.
class LeaderboardScreen {
public:
    virtual ~LeaderboardScreen() = default;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

class GamesService {
public:
    virtual ~GamesService() = default;
    /// Configures and activates the service; must precede Authenticate.
    virtual void Initialize() = 0;
    /// Signs the local user in; `callback(success)`.
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Fails (callback false) while no user is signed in.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t value,
                             std::function<void(bool)> callback) = 0;
    /// Opens the leaderboard screen.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    /// The best `maxEntries` rows of a board; `callback(false, {})` while no user is signed in or for a board the
    /// service does not know.
    virtual void LoadScores(const std::string& leaderboardId, int maxEntries,
                            std::function<void(bool, std::vector<LeaderboardEntry>)> callback) = 0;
    /// The screen ShowLeaderboard opens on a service without one of its own; null removes it. Not owned: the
    /// caller removes it before it is destroyed.
    virtual void SetLeaderboardScreen(LeaderboardScreen* screen) { (void)screen; }
    virtual void Step() = 0;
};

}  // namespace Quorvel::Engine
