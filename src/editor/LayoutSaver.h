#pragma once
// Writes a layout from the stage editor into the content: the layout file in
// the stages folder and, when its chapter does not list it yet, the chapter's
// asset with the layout added to its block (a boss stage becomes the block's
// boss; a new block can only start with its boss stage).
//
// Nothing is written unless the content check passes on the content as it
// would be after the save: the candidate files are checked in a scratch copy
// first, and a problem in either of them refuses the save, naming it. Each
// file is then replaced atomically, the layout first, so a failure in between
// leaves a layout no chapter lists yet, never a chapter naming a layout that
// is not there.

#include <filesystem>
#include <string>
#include <vector>

#include "stage/StageDesignData.h"
#include "types/EChapter.h"

namespace Quorvel {

struct LayoutTarget {
    /// The content folder holding chapters/ and stages/.
    std::filesystem::path ContentDir;
    EChapter Chapter = EChapter::Chapter1;
    int Block = 0;
    bool Boss = false;
    /// The layout the editor opened; saving over it needs no overwrite permission.
    std::string Editing;
    /// Saving over another existing layout.
    bool Overwrite = false;
};

struct LayoutSaveResult {
    bool Saved = false;
    /// A term of the editor's texts saying what happened; Arguments fill its {0}, {1}.
    std::string Term;
    std::vector<std::string> Arguments;
    /// The content check's problems that refused the save ("file: field: message"), and those of other files it
    /// found on the way (they do not stop a save).
    std::vector<std::string> Problems;
    std::vector<std::string> OtherProblems;
    std::filesystem::path File;
    /// The chapter lists the layout since this save.
    bool Linked = false;
};

/// Saves `layout` (its Name is the asset name) at `target`.
LayoutSaveResult SaveLayout(const StageDesignData& layout, const LayoutTarget& target);

}  // namespace Quorvel
