/*
 * Fills the shared registry with a record type for each of ten save keys, which SaveCheck and
 * SaveEncode then use to test documents.
 */
#include "data/SaveRecords.h"

#include <vector>

#include "data/AbilityPlayData.h"
#include "data/BallSkinPlayData.h"
#include "data/ChapterRecord.h"
#include "data/CumulativeRecord.h"
#include "data/Currency.h"
#include "data/ExtraBonusPlayData.h"
#include "data/HighScorePlayData.h"
#include "data/ItemPlayData.h"
#include "data/QuestPlayData.h"
#include "data/RankPassPlayData.h"
#include "data/SaveRecordRegistry.h"

namespace Quorvel {

void RegisterSaveRecords() {
    // Default() already holds these same ten pairs, so the calls replace each loader with an equal
    // one. Change a type here and in WithGameRecords together, or the result depends on whether
    // this function has run.
    SaveRecordRegistry& registry = SaveRecordRegistry::Default();
    registry.Register<Currency>(ESaveData::Currency);
    registry.Register<std::vector<AbilityPlayData>>(ESaveData::Abilities);
    registry.Register<std::vector<ItemPlayData>>(ESaveData::Items);
    registry.Register<std::vector<BallSkinPlayData>>(ESaveData::BallSkins);
    registry.Register<ChapterRecord>(ESaveData::PlayChapter);
    registry.Register<CumulativeRecord>(ESaveData::Cumulative);
    registry.Register<QuestPlayData>(ESaveData::Quest);
    registry.Register<RankPassPlayData>(ESaveData::RankPass);
    registry.Register<HighScorePlayData>(ESaveData::HighScore);
    registry.Register<ExtraBonusPlayData>(ESaveData::ExtraBonus);
}

}  // namespace Quorvel
