/*
 * Links the clock to quest counting: success rebuilds the quest manager's handlers from today's
 * record, while connecting or failing empties them.
 */
#include "progression/QuestListenerUpdater.h"

#include "progression/QuestManager.h"

namespace Quorvel {

void QuestListenerUpdater::OnSuccess() {
    if (QuestManager* quests = QuestManager::Instance()) quests->SetupQuestListener();
}

void QuestListenerUpdater::OnConnecting() {
    if (QuestManager* quests = QuestManager::Instance()) quests->ClearQuestListener();
}

void QuestListenerUpdater::OnFailed() {
    OnConnecting();
}

}  // namespace Quorvel
