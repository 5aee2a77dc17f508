#pragma once
// One of the day's three quests: its kind, where it stands and its progress.

#include <cstdint>
#include <tuple>

#include "data/JsonField.h"
#include "types/EQuest.h"
#include "types/EQuestState.h"

namespace Quorvel {

struct SubQuestPlayData {
    EQuest Quest = EQuest::KillEnemy;
    EQuestState State = EQuestState::Accepted;
    std::int32_t Count = 0;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Quest", &SubQuestPlayData::Quest, NamedOnly{}),
                          JsonField("State", &SubQuestPlayData::State, NamedOnly{}),
                          JsonField("Count", &SubQuestPlayData::Count, 0, MaxCount)};
    }
};

}  // namespace Quorvel
