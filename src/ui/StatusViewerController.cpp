/*
 * Each handler reads its amount from PlayDataManager and writes it to its text. Only when that
 * text was active in the hierarchy does it store the number and raise OnShownChanged, so the
 * stored numbers follow what the displays took, not what the store holds.
 */
#include "ui/StatusViewerController.h"

#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

void StatusViewerController::Awake() {
    Events().UI.UpdateGoldUIStatus.AddListener(this, &StatusViewerController::UpdateGold);
    Events().UI.UpdateGemUIStatus.AddListener(this, &StatusViewerController::UpdateGem);
}

void StatusViewerController::UpdateGold() {
    if (!Show(Gold, PlayDataManager::Gold())) return;
    shownGold = PlayDataManager::Gold();
    OnShownChanged.Invoke(shownGold, shownGem);
}

void StatusViewerController::UpdateGem() {
    if (!Show(Gem, PlayDataManager::Gem())) return;
    shownGem = PlayDataManager::Gem();
    OnShownChanged.Invoke(shownGold, shownGem);
}

bool StatusViewerController::Show(const Engine::Ref<Engine::Text>& display, int amount) {
    Engine::Text* text = display.Get();
    if (text == nullptr || !text->Owner().ActiveInHierarchy()) return false;
    text->SetText(FormatAmount(amount));
    return true;
}

std::string StatusViewerController::FormatAmount(std::int64_t amount) {
    const bool negative = amount < 0;
    // Work on the unsigned magnitude so the lowest int64 has one too.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string digits;
    int inGroup = 0;
    // Digits come out lowest first and go in at the front. The comma waits until a fourth digit
    // follows, so 123456 gives "123,456" with no leading comma. The body runs once even for zero,
    // which gives "0".
    do {
        if (inGroup == 3) {
            digits.insert(digits.begin(), ',');
            inGroup = 0;
        }
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    if (negative) digits.insert(digits.begin(), '-');
    return digits;
}

}  // namespace Quorvel
