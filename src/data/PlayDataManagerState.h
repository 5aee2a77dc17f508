#pragma once
// What PlayDataManager keeps for the life of the Runtime (Currency, LastSelected, QuestPlayData,
// RankPassPlayData, HighScorePlayData, ExtraBonusPlayData, ListAbilities, ListItems, ListBallSkins,
// ListWatchedTutorialIndexes, isCurrencyDataDirty, isAbilityDataDirty, isItemDataDirty, isBallDataDirty,
// previousTutorialRecords): a part of the GameState, installed with its layer's parts and read through
// PlayDataManager::State().

#include "data/AbilityPlayData.h"
#include "data/BallSkinPlayData.h"
#include "data/Currency.h"
#include "data/ExtraBonusPlayData.h"
#include "data/HighScorePlayData.h"
#include "data/ItemPlayData.h"
#include "data/LastSelectedData.h"
#include "data/QuestPlayData.h"
#include "data/RankPassPlayData.h"
#include "framework/ITutorialRecords.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "state/GamePart.h"
#include "types/EAbility.h"
#include "types/EBallName.h"
#include "types/EChapter.h"
#include "types/EHave.h"
#include "types/EItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvel {

struct PlayDataManagerState : GamePart {
    // ---- State (program-wide) ----
    Quorvel::Currency Currency;
    LastSelectedData LastSelected;
    /// Today's quests; none until a record is loaded or made.
    std::optional<Quorvel::QuestPlayData> QuestPlayData;
    Quorvel::RankPassPlayData RankPassPlayData;
    Quorvel::HighScorePlayData HighScorePlayData;
    Quorvel::ExtraBonusPlayData ExtraBonusPlayData;
    /// One entry per enum value, in enum order.
    std::vector<AbilityPlayData> ListAbilities;
    std::vector<ItemPlayData> ListItems;
    std::vector<BallSkinPlayData> ListBallSkins;
    std::vector<int> ListWatchedTutorialIndexes;
    bool isCurrencyDataDirty = false;
    bool isAbilityDataDirty = false;
    bool isItemDataDirty = false;
    bool isBallDataDirty = false;
    /// The tutorial records installed before the store, put back when it goes.
    std::shared_ptr<ITutorialRecords> previousTutorialRecords;
    /// Save files found damaged this session and moved aside ("<name>.damaged"),
    /// for the one notice the player gets; emptied once the notice is shown.
    std::vector<std::string> KeptAsideSaves;
};

}  // namespace Quorvel
