#pragma once
// Plays counted per day (settings value "playcount"): the day (midnight) the
// count belongs to, the count of that day and a running total.

#include <cstdint>
#include <tuple>

#include "data/JsonField.h"
#include "platform/core/DateTime.h"

namespace Quorvel {

struct PlayCounter {
    Engine::DateTime Today;
    std::int32_t count = 0;
    std::int64_t cumulative = 0;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Today", &PlayCounter::Today), JsonField("count", &PlayCounter::count, 0, MaxCount),
                          JsonField("cumulative", &PlayCounter::cumulative, 0, MaxTotal)};
    }
};

}  // namespace Quorvel
