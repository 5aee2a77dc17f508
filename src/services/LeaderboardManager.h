#pragma once
// The lobby's leaderboard button, and the screen the games service shows its
// boards on when it has none of its own (the desktop's local service).
//
// The button: without a signed-in player it does nothing; otherwise it reports
// the normal-mode high score to the high-score board and, once the service has
// taken the report, opens that board. A refused report opens nothing.

#include <string>

#include "content/LeaderboardIds.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/GamesService.h"

namespace Quorvel::Engine {
class Button;
}

namespace Quorvel {

class LeaderboardPopup;

class LeaderboardManager : public Engine::Component, public Engine::LeaderboardScreen {
public:
    static constexpr const char* PopupName = "LeaderboardPopup";

    Engine::Ref<Engine::Button> LeaderboardButton;
    Engine::Ref<LeaderboardPopup> Popup;
    LeaderboardIds Boards;

    void Awake() override;
    void OnDestroy() override;

    /// The button's action.
    void OnClickLeaderboard();
    /// Opens the game's leaderboard screen on `leaderboardId`.
    void ShowLeaderboard(const std::string& leaderboardId) override;

private:
    Engine::GamesService* registeredWith = nullptr;
};

}  // namespace Quorvel
