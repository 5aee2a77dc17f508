#pragma once
// What a run leaves for the lobby goes to the lobby manager while one is up;
// without it nothing is kept.

#include "play/IRunLobby.h"

namespace Quorvel {

class LobbyManagerRunLobby final : public IRunLobby {
public:
    void MarkChapterNewlyCleared(EChapter chapter) override;
    void RegisterLastTutorialPopup() override;
    void ShowComingSoonPopup() override;
};

}  // namespace Quorvel
