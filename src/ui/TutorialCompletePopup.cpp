/*
 * Initialize makes and saves the grant, Setup wires the close button, and OnHidden passes the
 * result on to the lobby.
 */
#include "ui/TutorialCompletePopup.h"

#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "ui/LobbyManager.h"

namespace Quorvel {

void TutorialCompletePopup::Initialize() {
    // The open chapter doubles as the mark that the purse was paid, so a later popup on the same
    // save grants nothing.
    if (RecordManager::IsChapterOpen(EChapter::Chapter1)) return;
    RecordManager::AddOpenChapter(EChapter::Chapter1);
    RecordManager::Save();
    PlayDataManager::UpdateGold(GrantGold, false);
    PlayDataManager::UpdateGem(GrantGem, false);
    PlayDataManager::Save();
}

void TutorialCompletePopup::Setup() {
    if (Engine::Button* close = CloseButton.Get()) {
        // Removing first keeps one listener however often Setup runs.
        close->OnClick.RemoveListener(this, &TutorialCompletePopup::OnClickClose);
        close->OnClick.AddListener(this, &TutorialCompletePopup::OnClickClose);
    }
}

void TutorialCompletePopup::OnHidden() {
    Events().UI.UpdateGemUIStatus.Invoke();
    Events().UI.UpdateGoldUIStatus.Invoke();
    if (LobbyManager* lobby = LobbyManager::Instance()) {
        lobby->UpdateChapterButtonPadlocks();
        lobby->OnClickChapterSelectedButton(EChapter::Chapter1);
    }
}

}  // namespace Quorvel
