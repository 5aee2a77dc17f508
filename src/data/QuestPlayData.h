#pragma once
// Today's quests (quest.sav): the local calendar day they belong to (at
// midnight), the three quests and the state of the all-clear reward.

#include <tuple>
#include <vector>

#include "data/ESaveData.h"
#include "data/JsonField.h"
#include "data/SaveableData.h"
#include "data/SubQuestPlayData.h"
#include "platform/core/DateTime.h"
#include "types/EQuestState.h"

namespace Quorvel {

struct QuestPlayData : SaveableData<QuestPlayData> {
    static constexpr ESaveData SaveKey = ESaveData::Quest;
    static constexpr int SubQuestCount = 3;

    Engine::DateTime Date;
    std::vector<SubQuestPlayData> SubQuests;
    EQuestState AllClearState = EQuestState::Accepted;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Date", &QuestPlayData::Date), JsonField("SubQuests", &QuestPlayData::SubQuests),
                          JsonField("AllClearState", &QuestPlayData::AllClearState, NamedOnly{})};
    }
};

}  // namespace Quorvel
