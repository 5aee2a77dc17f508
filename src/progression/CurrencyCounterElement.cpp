#include "progression/CurrencyCounterElement.h"

#include "data/PlayDataManager.h"
#include "events/UIEvent.h"
#include "platform/ui/Text.h"
#include "ui/StatusViewerController.h"

namespace Quorvel {

void CurrencyCounterElement::Awake() {
    UIEvent::UpdateGoldUIStatus.AddListener(this, [this] { Show(); });
    UIEvent::UpdateGemUIStatus.AddListener(this, [this] { Show(); });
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
