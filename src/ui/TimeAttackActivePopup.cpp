#include "ui/TimeAttackActivePopup.h"

#include <string>

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/ui/Localization.h"

namespace Quorvel {

void TimeAttackActivePopup::Awake() {
    InfoPopup::Awake();
    // Registered for the popup's whole life: the chapter may be announced while it is hidden.
    Events().QV.OnTimeAttackModePopupOpen.AddListener(this, &TimeAttackActivePopup::SetChapter);
}

void TimeAttackActivePopup::SetChapter(EChapter chapter) {
    openChapterNumber = static_cast<int>(chapter);
    if (Engine::Text* text = OpenChapterText.Get()) {
        text->SetText(Engine::Localization::Current().Get("NOUN_CHAPTER") + " " + std::to_string(openChapterNumber));
    }
}

}  // namespace Quorvel
