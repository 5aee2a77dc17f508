#pragma once
// A stock that is used up: what is on hand now and what was ever received.
// Copied by value.

#include <cstdint>
#include <tuple>

#include "data/JsonField.h"

namespace Quorvel {

struct ConsumableInt {
    std::int32_t Now = 0;
    std::int32_t Cum = 0;

    /// Receiving adds to both the stock and the running total.
    void Plus(std::int32_t amount) {
        Now += amount;
        Cum += amount;
    }
    /// Using up lowers only the stock.
    void Minus(std::int32_t amount) { Now -= amount; }
    bool IsEnough(std::int32_t value) const { return Now >= value; }

    bool operator==(const ConsumableInt&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Now", &ConsumableInt::Now), JsonField("Cum", &ConsumableInt::Cum)};
    }
};

}  // namespace Quorvel
