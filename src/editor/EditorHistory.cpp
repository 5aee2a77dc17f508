/*
 * Keeps board snapshots in a list with a cursor that undo and redo move, while Push cuts off
 * whatever lies after it and appends.
 */
#include "editor/EditorHistory.h"

#include "stage/StageLayoutFormat.h"

namespace Quorvel {

EditorHistory::State EditorHistory::Make(const StageDesignData& layout) {
    return {layout, WriteStageDesign(layout).dump()};
}

void EditorHistory::Reset(const StageDesignData& state) {
    states.clear();
    states.push_back(Make(state));
    at = 0;
    saved = 0;
}

bool EditorHistory::Push(const StageDesignData& state) {
    State next = Make(state);
    if (!states.empty() && states[at].Text == next.Text) return false;
    if (!states.empty()) states.erase(states.begin() + static_cast<std::ptrdiff_t>(at) + 1, states.end());
    // The saved state is among those just dropped, so Modified stays true until the next MarkSaved
    // or Reset.
    if (saved && *saved > at) saved.reset();
    states.push_back(std::move(next));
    if (states.size() > Limit) {
        states.erase(states.begin());
        // Removing the oldest state shifts every index down: saved 5 becomes 4, while saved 0 is
        // gone.
        if (saved) saved = *saved == 0 ? std::optional<std::size_t>() : std::optional<std::size_t>(*saved - 1);
    }
    at = states.size() - 1;
    return true;
}

const StageDesignData* EditorHistory::Undo() {
    if (!CanUndo()) return nullptr;
    --at;
    return &states[at].Layout;
}

const StageDesignData* EditorHistory::Redo() {
    if (!CanRedo()) return nullptr;
    ++at;
    return &states[at].Layout;
}

}  // namespace Quorvel
