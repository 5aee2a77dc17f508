/*
 * Finds a block by its BlockIndex, not its position, so StageBlocks need not be sorted.
 */
#include "stage/ChapterStagesData.h"

namespace Quorvel {

const StageBlock* ChapterStagesData::GetBlock(int blockIndex) const {
    for (const auto& block : StageBlocks) {
        if (block.BlockIndex == blockIndex) return &block;
    }
    return nullptr;
}

}  // namespace Quorvel
