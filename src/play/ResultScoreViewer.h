#pragma once
// A rolling number of the result board. Boards register as rolling when the
// board is set up; each leaves the list when its number ends, and the one
// that empties the list raises QVEvent.OnEndScoreRoll.

#include <string>
#include <vector>

#include "play/ScoreViewer.h"

namespace Quorvel {

class ResultScoreViewer : public ScoreViewer {
public:
    /// Forgets every board still registered (no event).
    static void ForgetAll() { stillRolling.clear(); }
    static std::size_t RollingCount() { return stillRolling.size(); }
    bool IsRegistered() const;
    void Register();

    void OnDestroy() override;

protected:
    void OnEnd() override;

private:
    // Boards whose number has not ended yet; raw pointers, removed when a board is destroyed.
    static inline std::vector<ResultScoreViewer*> stillRolling;
};

}  // namespace Quorvel
