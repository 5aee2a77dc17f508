#pragma once
// A block of a chapter: a pool of normal stage layouts and one boss layout.

#include <memory>
#include <vector>

#include "stage/StageDesignData.h"

namespace Quorvel::Engine {
class Random;
}

namespace Quorvel {

using StageLayoutPtr = std::shared_ptr<const StageDesignData>;

struct StageBlock {
    /// Position of the block in its chapter: 0, 1, 2, ... The chapter finds blocks by this, not by array position.
    int BlockIndex = 0;
    /// How many normal stages a shuffled block draws from Stages.
    int NormalStageCount = 0;
    std::vector<StageLayoutPtr> Stages;
    /// The block's final stage. Never null in checked content.
    StageLayoutPtr BossStage;
    /// Draw NormalStageCount stages at random (true) or play all of Stages in order (false).
    bool ShuffleStages = true;

    /// The normal stages of one pass through the block: all of Stages in authored order when not shuffled;
    /// otherwise NormalStageCount distinct layouts in the order drawn, uniformly from the remaining ones.
    std::vector<StageLayoutPtr> GetRandomNormalStages(Engine::Random& random) const;
    /// Same, drawing from the current Runtime's generator.
    std::vector<StageLayoutPtr> GetRandomNormalStages() const;
    /// The stricter check of the stage data tools: there is a stage list and NormalStageCount is below its length.
    bool HasEnoughStages() const;
};

}  // namespace Quorvel
