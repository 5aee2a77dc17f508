#pragma once
// Every chapter of the game. The library owns its chapters, so the NextChapter
// links between them stay valid for as long as the library lives; it can be
// moved but not copied.

#include <memory>
#include <vector>

#include "stage/ChapterStagesData.h"

namespace Quorvel {

struct ChapterStageDataLibrary {
    std::vector<std::unique_ptr<ChapterStagesData>> ChapterStages;

    /// The first chapter whose Chapter equals `chapter`, or null.
    const ChapterStagesData* GetChapter(EChapter chapter) const;
};

}  // namespace Quorvel
