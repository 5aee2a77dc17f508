/*
 * Finds a chapter by its enum value, scanning in list order and skipping null entries.
 */
#include "stage/ChapterStageDataLibrary.h"

namespace Quorvel {

const ChapterStagesData* ChapterStageDataLibrary::GetChapter(EChapter chapter) const {
    for (const auto& c : ChapterStages) {
        if (c && c->Chapter == chapter) return c.get();
    }
    return nullptr;
}

}  // namespace Quorvel
