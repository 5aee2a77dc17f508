#pragma once
// The lobby's mission button is the quest manager's and its rank-pass button
// the rank-pass manager's, while each is up.

#include "ui/ILobbyProgress.h"

namespace Quorvel {

class ProgressionLobbyButtons final : public ILobbyProgress {
public:
    void UpdateMissionButton() override;
    void UpdateRankPass() override;
};

}  // namespace Quorvel
