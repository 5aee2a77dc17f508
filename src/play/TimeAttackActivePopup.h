#pragma once
// Announces that a chapter's time attack is now open. The component sits on
// an object that stays active, so it hears QVEvent.OnTimeAttackModePopupOpen
// while the popup itself is hidden; the event names the chapter and shows the
// popup, and the close button hides it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "stage/EChapter.h"

namespace Quorvel::Engine {
class Button;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class TimeAttackActivePopup : public Engine::Component {
public:
    static constexpr const char* PopupName = "TimeAttackActivePopup";

    Engine::Ref<Engine::Text> OpenChapterText;
    Engine::Ref<Engine::Button> CloseButton;

    void Awake() override;
    void OnDestroy() override;

    /// Writes the translation of "NOUN_CHAPTER" followed by the chapter's number.
    void SetChapter(EChapter chapter);
    int OpenChapterNumber() const { return openChapterNumber; }

private:
    void OnPopupOpen(EChapter chapter);
    void OnClose();

    int openChapterNumber = 0;
};

}  // namespace Quorvel
