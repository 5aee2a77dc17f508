#pragma once
// Signs the player in to the games service once per program run. Its object
// survives scene changes; a second manager destroys its own object. The
// answer is only logged: a player who is not signed in plays on, and the
// leaderboard buttons then do nothing.

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

namespace Quorvel {

class GameServiceManager : public Engine::Component, public Engine::SingleInstance<GameServiceManager> {
public:
    static constexpr const char* LoginSucceeded = "SOCIAL LOGIN SUCCESS.";
    static constexpr const char* LoginFailed = "SOCIAL LOGIN FAILED.";

    void Awake() override;
    void Start() override;

    /// True when the games service has a signed-in player.
    static bool IsAuthenticated();
};

}  // namespace Quorvel
