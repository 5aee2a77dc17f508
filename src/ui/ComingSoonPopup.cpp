/*
 * Grants the gems and saves at initialisation, then signals the gem display once the popup is
 * hidden.
 */
#include "ui/ComingSoonPopup.h"

#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"

namespace Quorvel {

void ComingSoonPopup::Initialize() {
    PlayDataManager::UpdateGem(GrantGem, false);
    PlayDataManager::Save();
}

void ComingSoonPopup::Setup() {
    if (Engine::Button* close = CloseButton.Get()) {
        // Removing the listener first keeps a repeated Setup from attaching it twice.
        close->OnClick.RemoveListener(this, &ComingSoonPopup::OnClickClose);
        close->OnClick.AddListener(this, &ComingSoonPopup::OnClickClose);
    }
}

void ComingSoonPopup::OnHidden() {
    Events().UI.UpdateGemUIStatus.Invoke();
}

}  // namespace Quorvel
