/*
 * Hands what a run reports to the lobby: two calls go to the live LobbyManager, while the third
 * sets a flag in the game-state part, which outlives that manager.
 */
#include "ui/LobbyManagerRunLobby.h"

#include "ui/LobbyManager.h"
#include "ui/LobbyManagerState.h"

namespace Quorvel {

void LobbyManagerRunLobby::MarkChapterNewlyCleared(EChapter chapter) {
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->SetAsNewClearedChapter(chapter);
}

void LobbyManagerRunLobby::RegisterLastTutorialPopup() {
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->RegisterLastTutoPopup();
}

void LobbyManagerRunLobby::ShowComingSoonPopup() {
    if (LobbyManager::HasInstance()) LobbyManager::State().ShowComingSoonPopup = true;
}

}  // namespace Quorvel
