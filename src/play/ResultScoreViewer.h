#pragma once
// A rolling number of the result board. Boards register as rolling when the
// board is set up; each leaves the list when its number ends, and the one
// that empties the list raises QVEvent.OnEndScoreRoll.

#include <string>
#include <vector>

#include "play/ResultScoreViewerState.h"
#include "play/ScoreViewer.h"

namespace Quorvel {

class ResultScoreViewer : public ScoreViewer {
public:
    /// Forgets every board still registered (no event).
    static void ForgetAll() { State().stillRolling.clear(); }
    static std::size_t RollingCount() { return State().stillRolling.size(); }
    bool IsRegistered() const;
    void Register();

    void OnDestroy() override;

protected:
    void OnEnd() override;

private:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static ResultScoreViewerState& State();
};

}  // namespace Quorvel
