#pragma once
// A games service: sign-in of the local user and leaderboards. Leaderboard
// identifiers are values the game passes. Callbacks run on the main thread
// from Step (called once per frame by ServicesSystem).

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvel::Engine {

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
    /// Opens the platform's leaderboard screen.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void Step() = 0;
};

}  // namespace Quorvel::Engine
