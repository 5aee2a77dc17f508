/*
 * Re-reads one of two flags from the player data when its event arrives, then shows the badge
 * while either flag is true. A duplicate that fails ClaimInstance subscribes to nothing.
 */
#include "ui/IssueCheckManager.h"

#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

void IssueCheckManager::Awake() {
    if (!ClaimInstance(this)) return;
    Events().QV.UpdateBallSkinPossession.AddListener(this, &IssueCheckManager::OnUpdateBallSkinPossession);
    Events().QV.UpdateIfItemIsFull.AddListener(this, &IssueCheckManager::OnUpdateIfItemIsFull);
}

void IssueCheckManager::OnUpdateBallSkinPossession() {
    HasNewSkin = PlayDataManager::HasUnveiledSkin();
    ShowBadge();
}

void IssueCheckManager::OnUpdateIfItemIsFull() {
    HasFullItem = PlayDataManager::HasFilledItem();
    ShowBadge();
}

// Both handlers end here, so clearing one flag leaves the badge up while the other is set.
void IssueCheckManager::ShowBadge() {
    if (Engine::GameObject* badge = HyperMenuButtonIssueBadge.Get()) badge->SetActive(HasHyperIssue());
}

}  // namespace Quorvel
