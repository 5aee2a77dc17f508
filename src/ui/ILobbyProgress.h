#pragma once
// The lobby's mission and rank-pass buttons, refreshed on every lobby set-up.
// The quest and rank-pass managers implement it; this base is a lobby without
// them: the buttons keep their looks.

namespace Quorvel {

class ILobbyProgress {
public:
    virtual ~ILobbyProgress() = default;
    virtual void UpdateMissionButton() {}
    virtual void UpdateRankPass() {}
};

}  // namespace Quorvel
