/*
 * Holds two amounts that start at 0 and are clamped on reading, so a stored -5 loads as 0.
 */
#pragma once
// The player's two currencies (currency.sav).

#include <cstdint>
#include <tuple>

#include "data/JsonField.h"

namespace Quorvel {

struct Currency {
    std::int32_t Gold = 0;
    std::int32_t Gem = 0;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Gold", &Currency::Gold, 0, MaxCount),
                          JsonField("Gem", &Currency::Gem, 0, MaxCount)};
    }
};

}  // namespace Quorvel
