/*
 * Copies the quest manager's mission-button look onto the lobby's widgets. The clock callbacks
 * draw nothing themselves: they ask the manager to recompute or block its look, the manager raises
 * OnLooksChanged, and that event leads back to Apply. Start subscribes and draws for the first
 * time, and OnDestroy ends the subscription.
 */
#include "progression/MissionButtonElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "progression/QuestManager.h"
#include "ui/PopupManager.h"

namespace Quorvel {

void MissionButtonElement::Start() {
    started = true;
    // The quest manager belongs to the progression object, which may wake after the lobby's views.
    if (QuestManager* quests = QuestManager::Instance()) quests->OnLooksChanged.AddListener(this, [this] { Apply(); });
    Apply();
}

// Does nothing until Start has run, which draws the first look itself; later enables redraw from
// the manager's current look.
void MissionButtonElement::OnEnable() {
    if (started) Apply();
}

void MissionButtonElement::OnDestroy() {
    if (QuestManager* quests = QuestManager::Instance()) quests->OnLooksChanged.RemoveListeners(this);
}

void MissionButtonElement::OnClick() {
    PopupManager::ShowPopup(QuestManager::DetailPopupName);
}

void MissionButtonElement::OnSuccess() {
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateMissionButton();
}

void MissionButtonElement::OnConnecting() {
    if (QuestManager* quests = QuestManager::Instance()) quests->BlockMissionButton();
}

void MissionButtonElement::OnFailed() {
    OnConnecting();
}

void MissionButtonElement::Apply() {
    const QuestManager* quests = QuestManager::Instance();
    // With no quest manager the look falls back to blocked, so the cover shows instead of an empty
    // but usable-looking button.
    const MissionButtonState look = quests ? quests->MissionButton : MissionButtonState{.Blocked = true};
    if (Engine::Image* bar = Bar.Get()) bar->FillAmount = look.Blocked ? 0.0f : look.Progress;
    if (Engine::GameObject* badge = IssueBadge.Get()) badge->SetActive(!look.Blocked && look.BadgeShown);
    if (Engine::GameObject* block = Block.Get()) block->SetActive(look.Blocked);
    if (Engine::GameObject* face = Face.Get()) face->SetActive(!look.Blocked);
    if (Engine::GameObject* meter = Meter.Get()) meter->SetActive(!look.Blocked);
}

}  // namespace Quorvel
