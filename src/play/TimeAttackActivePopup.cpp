/*
 * Fills in and shows the notice that a chapter's time attack has opened. Awake listens for the
 * open event and the close click, and OnDestroy takes both listeners off again. On the event the
 * chapter line is written first and the popup shown after it, so it opens with the right number.
 */
#include "play/TimeAttackActivePopup.h"

#include "framework/QVEvent.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/ResultHooks.h"

namespace Quorvel {

void TimeAttackActivePopup::Awake() {
    QVEvent::OnTimeAttackModePopupOpen.AddListener(this, &TimeAttackActivePopup::OnPopupOpen);
    if (Engine::Button* close = CloseButton.Get()) close->OnClick.AddListener(this, &TimeAttackActivePopup::OnClose);
}

void TimeAttackActivePopup::OnDestroy() {
    QVEvent::OnTimeAttackModePopupOpen.RemoveListener(this, &TimeAttackActivePopup::OnPopupOpen);
    if (Engine::Button* close = CloseButton.Get()) close->OnClick.RemoveListener(this, &TimeAttackActivePopup::OnClose);
}

void TimeAttackActivePopup::SetChapter(EChapter chapter) {
    openChapterNumber = static_cast<int>(chapter);
    std::string noun = "Chapter";
    // The translation is looked up only when a runtime with a UI system exists; otherwise the
    // English word stays, so chapter 3 reads "Chapter 3".
    if (Engine::Runtime* rt = Engine::Runtime::CurrentOrNull(); rt && Engine::UISystem::Of(*rt))
        noun = Engine::Localization::Current().Get("NOUN_CHAPTER");
    if (Engine::Text* text = OpenChapterText.Get()) text->SetText(noun + " " + std::to_string(openChapterNumber));
}

void TimeAttackActivePopup::OnPopupOpen(EChapter chapter) {
    SetChapter(chapter);
    ResultHooks::CallShowPopup(PopupName);
}

void TimeAttackActivePopup::OnClose() {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    if (rt && Engine::UISystem::Of(*rt)) Engine::UIFlow::Current().HidePopup(PopupName);
}

}  // namespace Quorvel
