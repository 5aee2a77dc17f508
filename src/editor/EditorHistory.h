#pragma once
// The stage editor's undo history: the board as a layout record after every
// change, so undo and redo put back exactly what was there. A new change drops
// the states that could be redone. The history also knows whether the board
// differs from what was last saved.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "stage/StageDesignData.h"

namespace Quorvel {

class EditorHistory {
public:
    /// The oldest states go beyond this many.
    static constexpr std::size_t Limit = 200;

    /// Starts over with `state` as the only one, counted as saved.
    void Reset(const StageDesignData& state);
    /// Records the board after a change; false (nothing recorded) when it equals the current state.
    bool Push(const StageDesignData& state);
    /// The state to go back to, or null when there is none.
    const StageDesignData* Undo();
    const StageDesignData* Redo();
    bool CanUndo() const { return at > 0; }
    bool CanRedo() const { return at + 1 < states.size(); }
    const StageDesignData* Current() const { return states.empty() ? nullptr : &states[at].Layout; }

    void MarkSaved() { saved = at; }
    /// True when the current state is not the one last saved.
    bool Modified() const { return !saved || *saved != at; }

private:
    struct State {
        StageDesignData Layout;
        /// The layout's file form: two states are the same board when these match.
        std::string Text;
    };
    static State Make(const StageDesignData& layout);

    std::vector<State> states;
    std::size_t at = 0;
    std::optional<std::size_t> saved;
};

}  // namespace Quorvel
