#pragma once
// One-time flags (extrabonus.sav): the bonus-game tutorial was shown, and the
// end-of-content popup was shown (GetComingSoonBonus is 1 then).

#include <cstdint>
#include <tuple>

#include "data/ESaveData.h"
#include "data/JsonField.h"
#include "data/SaveableData.h"

namespace Quorvel {

struct ExtraBonusPlayData : SaveableData<ExtraBonusPlayData> {
    static constexpr ESaveData SaveKey = ESaveData::ExtraBonus;

    bool GetTutoBonus = false;
    std::int32_t GetComingSoonBonus = 0;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("GetTutoBonus", &ExtraBonusPlayData::GetTutoBonus),
                          JsonField("GetComingSoonBonus", &ExtraBonusPlayData::GetComingSoonBonus, 0, MaxCount)};
    }
};

}  // namespace Quorvel
