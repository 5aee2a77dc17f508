#pragma once
// The value that names a stage: its chapter, block, running number within the
// chapter (from 1) and whether it is the block's boss stage.

#include "types/EChapter.h"

namespace Quorvel {

struct StageForm {
    EChapter Chapter = EChapter::Chapter0;
    int BlockIndex = 0;
    int StageNumber = 0;
    bool IsBossStage = false;

    bool operator==(const StageForm&) const = default;
};

}  // namespace Quorvel
