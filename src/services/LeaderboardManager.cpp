/*
 * Links the lobby's button, the games service and the popup. A click reports the high score, and
 * an accepted report asks the service for the board; a service that uses the registered screen
 * then comes back through ShowLeaderboard.
 */
#include "services/LeaderboardManager.h"

#include "data/PlayDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/ServicesSystem.h"
#include "platform/ui/Button.h"
#include "services/LeaderboardPopup.h"
#include "ui/PopupManager.h"

namespace Quorvel {

void LeaderboardManager::Awake() {
    if (Engine::Button* button = LeaderboardButton.Get())
        button->OnClick.AddListener(this, &LeaderboardManager::OnClickLeaderboard);
    if (Engine::ServicesSystem* services = Engine::ServicesSystem::Find()) {
        registeredWith = &services->Games();
        registeredWith->SetLeaderboardScreen(this);
    }
}

void LeaderboardManager::OnDestroy() {
    // The service outlives the scene; it must not keep a screen that is gone.
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    // The remembered pointer is only compared until it is known to be the current service, so it
    // is not followed if the services are gone.
    if (registeredWith && services && &services->Games() == registeredWith)
        registeredWith->SetLeaderboardScreen(nullptr);
    registeredWith = nullptr;
}

void LeaderboardManager::OnClickLeaderboard() {
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services || !services->Games().IsAuthenticated()) return;
    const std::string board = Boards.HighScore;
    // The callback holds its own copy of the board's id and not this manager, so a late answer
    // does not depend on the scene.
    services->Games().ReportScore(board, PlayDataManager::GetHighScore(), [board](bool accepted) {
        if (!accepted) return;
        if (Engine::ServicesSystem* now = Engine::ServicesSystem::Find()) now->Games().ShowLeaderboard(board);
    });
}

void LeaderboardManager::ShowLeaderboard(const std::string& leaderboardId) {
    LeaderboardPopup* popup = Popup.Get();
    if (!popup) return;
    // Both fields are filled before the popup is shown, because its Setup picks the board from
    // them.
    popup->Boards = Boards;
    popup->BoardId = leaderboardId;
    // Shown already (a second board asked for): load the new one in place.
    if (popup->Owner().ActiveInHierarchy())
        popup->LoadBoard(leaderboardId);
    else
        PopupManager::ShowPopup(PopupName);
}

}  // namespace Quorvel
