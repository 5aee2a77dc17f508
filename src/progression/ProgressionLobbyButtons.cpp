/*
 * Forwards the lobby's refresh requests to the quest and rank-pass managers; a request made while
 * its manager is absent is dropped.
 */
#include "progression/ProgressionLobbyButtons.h"

#include "progression/QuestManager.h"
#include "progression/RankPassManager.h"

namespace Quorvel {

void ProgressionLobbyButtons::UpdateMissionButton() {
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateMissionButton();
}

void ProgressionLobbyButtons::UpdateRankPass() {
    if (RankPassManager* pass = RankPassManager::Instance()) pass->RefreshForLobby();
}

}  // namespace Quorvel
