/*
 * Picks the normal stages for one pass through a block. The returned list shares the layouts by
 * pointer and leaves the block's own Stages unchanged.
 */
#include "stage/StageBlock.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace Quorvel {

std::vector<StageLayoutPtr> StageBlock::GetRandomNormalStages(Engine::Random& random) const {
    if (!ShuffleStages) return Stages;
    std::vector<StageLayoutPtr> working = Stages;
    std::vector<StageLayoutPtr> picked;
    // A negative count would become a huge size in the cast, so it is raised to 0.
    picked.reserve(static_cast<std::size_t>(std::max(NormalStageCount, 0)));
    for (int i = 0; i < NormalStageCount; ++i) {
        if (working.empty()) {
            // Checked content never gets here; a short pool plays what it has rather than repeating a layout.
            Engine::Log::Error("Stage", "block {} draws {} stages from a pool of {}", BlockIndex, NormalStageCount,
                               Stages.size());
            break;
        }
        int at = random.Range(0, static_cast<int>(working.size()));
        picked.push_back(working[static_cast<std::size_t>(at)]);
        // Removing the pick stops the same pool entry from being drawn twice.
        working.erase(working.begin() + at);
    }
    return picked;
}

std::vector<StageLayoutPtr> StageBlock::GetRandomNormalStages() const {
    return GetRandomNormalStages(Engine::Runtime::Current().Rng());
}

bool StageBlock::HasEnoughStages() const {
    // With 5 stages, a count of 4 passes and a count of 5 does not.
    return !Stages.empty() && NormalStageCount < static_cast<int>(Stages.size());
}

}  // namespace Quorvel
