#pragma once
// What a run leaves for the lobby's next appearance: a chapter cleared in this
// run, the last tutorial popup, the coming-soon popup. The lobby implements it;
// this base is the answer without a lobby: nothing is kept.

#include "types/EChapter.h"

namespace Quorvel {

class IRunLobby {
public:
    virtual ~IRunLobby() = default;
    virtual void MarkChapterNewlyCleared(EChapter /*chapter*/) {}
    virtual void RegisterLastTutorialPopup() {}
    virtual void ShowComingSoonPopup() {}
};

}  // namespace Quorvel
