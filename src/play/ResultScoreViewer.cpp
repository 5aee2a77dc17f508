#include "play/ResultScoreViewer.h"

#include <algorithm>

#include "events/QVEvent.h"

namespace Quorvel {

bool ResultScoreViewer::IsRegistered() const {
    return std::find(stillRolling.begin(), stillRolling.end(), this) != stillRolling.end();
}

void ResultScoreViewer::Register() {
    if (!IsRegistered()) stillRolling.push_back(this);
}

void ResultScoreViewer::OnDestroy() {
    std::erase(stillRolling, this);
}

void ResultScoreViewer::OnEnd() {
    if (!IsRegistered()) return;
    std::erase(stillRolling, this);
    if (stillRolling.empty()) QVEvent::OnEndScoreRoll.Invoke();
}

}  // namespace Quorvel
