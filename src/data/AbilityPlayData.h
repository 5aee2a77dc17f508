#pragma once
// The player's level of one ability (an element of abilities.sav).

#include <cstdint>
#include <tuple>

#include "data/JsonField.h"
#include "types/EAbility.h"

namespace Quorvel {

struct AbilityPlayData {
    EAbility Ability = EAbility::TIMELIMIT;
    std::int32_t Level = 0;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Ability", &AbilityPlayData::Ability),
                          JsonField("Level", &AbilityPlayData::Level, 0, MaxLevel)};
    }
};

}  // namespace Quorvel
