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
        Now = Saturate(static_cast<std::int64_t>(Now) + amount);
        Cum = Saturate(static_cast<std::int64_t>(Cum) + amount);
    }
    /// Using up lowers only the stock.
    void Minus(std::int32_t amount) { Now = Saturate(static_cast<std::int64_t>(Now) - amount); }
    bool IsEnough(std::int32_t value) const { return Now >= value; }

    bool operator==(const ConsumableInt&) const = default;

    /// A sum held inside the int32 range, so a stored extreme cannot wrap round.
    static std::int32_t Saturate(std::int64_t value) {
        constexpr std::int64_t low = -2147483648LL;
        constexpr std::int64_t high = 2147483647LL;
        return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
    }

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Now", &ConsumableInt::Now, 0, MaxCount),
                          JsonField("Cum", &ConsumableInt::Cum, 0, MaxCount)};
    }
};

}  // namespace Quorvel
