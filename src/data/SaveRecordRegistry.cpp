/*
 * Maps each save key to a function that parses a document as that key's record type and writes it
 * back. KeyOfFile leads from a file name to a key and Find from the key to its loader, so tools
 * can check a file without knowing its type.
 */
#include "data/SaveRecordRegistry.h"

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

namespace Quorvel {

std::optional<ESaveData> SaveRecordRegistry::KeyOfFile(std::string_view fileName) const {
    for (const auto& [key, loader] : loaders) {
        // File names are derived on each call rather than stored. The match is exact, so
        // "BallSkins.sav" does not find "ballskins.sav".
        if (SaveManager::KeyToPath(key) == fileName) return key;
    }
    return std::nullopt;
}

const SaveRecordRegistry::Loader* SaveRecordRegistry::Find(ESaveData key) const {
    const auto it = loaders.find(key);
    // The pointer refers into the map: it stays valid while the registry lives, but registering
    // the key again replaces the function behind it.
    return it == loaders.end() ? nullptr : &it->second;
}

std::vector<ESaveData> SaveRecordRegistry::Keys() const {
    std::vector<ESaveData> keys;
    keys.reserve(loaders.size());
    for (const auto& entry : loaders) keys.push_back(entry.first);
    return keys;
}

SaveRecordRegistry SaveRecordRegistry::WithGameRecords() {
    SaveRecordRegistry registry;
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
    return registry;
}

SaveRecordRegistry& SaveRecordRegistry::Default() {
    // Built once, on the first call. Callers share this one object, so later Register calls affect
    // them all.
    static SaveRecordRegistry registry = WithGameRecords();
    return registry;
}

}  // namespace Quorvel
