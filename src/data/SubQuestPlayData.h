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
        return std::tuple{JsonField("Quest", &SubQuestPlayData::Quest), JsonField("State", &SubQuestPlayData::State),
                          JsonField("Count", &SubQuestPlayData::Count)};
    }
};

}  // namespace Quorvel
