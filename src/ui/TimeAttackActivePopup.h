#pragma once
// Announces that a chapter's time attack is now open: "Chapter N" under the
// title. The chapter arrives with QVEvent.OnTimeAttackModePopupOpen, which the
// lobby raises right after showing the announcement.

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "types/EChapter.h"
#include "ui/InfoPopup.h"

namespace Quorvel {

class TimeAttackActivePopup : public InfoPopup {
public:
    Engine::Ref<Engine::Text> OpenChapterText;

    void SetChapter(EChapter chapter);
    int OpenChapterNumber() const { return openChapterNumber; }

    void Awake() override;

private:
    int openChapterNumber = 0;
};

}  // namespace Quorvel
