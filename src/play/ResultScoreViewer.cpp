/*
 * Keeps one list, shared by all instances, of the numbers still rolling, and raises OnEndScoreRoll
 * when the last one ends.
 */
#include "play/ResultScoreViewer.h"

#include <algorithm>

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "play/ResultScoreViewerState.h"
#include "state/GameState.h"

namespace Quorvel {

bool ResultScoreViewer::IsRegistered() const {
    return std::find(State().stillRolling.begin(), State().stillRolling.end(), this) != State().stillRolling.end();
}

void ResultScoreViewer::Register() {
    if (!IsRegistered()) State().stillRolling.push_back(this);
}

void ResultScoreViewer::OnDestroy() {
    // Leaves the list without raising the event, even as its last entry.
    std::erase(State().stillRolling, this);
}

void ResultScoreViewer::OnEnd() {
    // Without this test, a second end would find the list empty and raise the event again.
    if (!IsRegistered()) return;
    std::erase(State().stillRolling, this);
    if (State().stillRolling.empty()) Events().QV.OnEndScoreRoll.Invoke();
}

ResultScoreViewerState& ResultScoreViewer::State() {
    return CurrentPart<ResultScoreViewerState>();
}

}  // namespace Quorvel
