#pragma once
// What the stage editor opens: an existing layout by its asset name, or a new
// one at a place in the chapters (chapter, block, stage number or boss).

#include <string>

#include "types/EChapter.h"

namespace Quorvel {

struct StageEditRequest {
    /// The asset name of a layout listed by the chapter library ("ST_2_1_07"); empty for a new layout.
    std::string Stage;
    EChapter Chapter = EChapter::Chapter1;
    int Block = 0;
    int StageNumber = 1;
    bool Boss = false;

    bool IsNew() const { return Stage.empty(); }
};

}  // namespace Quorvel
