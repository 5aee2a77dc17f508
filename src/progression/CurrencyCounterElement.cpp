/*
 * Keeps a text label equal to the player's gold or gem amount, rewriting it on enable and on
 * refresh events.
 */
#include "progression/CurrencyCounterElement.h"

#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/ui/Text.h"
#include "ui/StatusViewerController.h"

namespace Quorvel {

void CurrencyCounterElement::Awake() {
    // Both events lead to the same Show, which reads the amount afresh, so a refresh of the other
    // currency does no harm.
    Events().UI.UpdateGoldUIStatus.AddListener(this, [this] { Show(); });
    Events().UI.UpdateGemUIStatus.AddListener(this, [this] { Show(); });
}

void CurrencyCounterElement::OnEnable() {
    Show();
}

void CurrencyCounterElement::Show() {
    if (Engine::Text* text = Amount.Get()) {
        const int amount = Currency == EPayment::Gem ? PlayDataManager::Gem() : PlayDataManager::Gold();
        text->SetText(StatusViewerController::FormatAmount(amount));
    }
}

}  // namespace Quorvel
