#pragma once
// The answer of the world-time service: a JSON object whose "utc_datetime"
// and "datetime" members hold ISO 8601 date-times (other members ignored).
//
// - Utc: the text of "utc_datetime" up to its first '+', read as the UTC wall
//   clock. Should the service write another zone designator ('Z', "-hh:mm"),
//   it is honoured so the result is still UTC.
// - Local: "datetime" read with its offset and moved into the device's time
//   zone; without an offset its wall clock is taken as it is.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace Quorvel {

struct WorldTimeAnswer {
    Engine::DateTime Utc;
    Engine::DateTime Local;

    /// Reads an answer body. On failure gives none and sets `error` to a
    /// sentence naming the member (or the document) and what is wrong with it.
    static std::optional<WorldTimeAnswer> Parse(std::string_view body, Engine::TimeSpan deviceUtcOffset,
                                                std::string& error);

    /// An ISO 8601 date-time: "yyyy-MM-dd", then 'T' or ' ' and "HH:mm[:ss[.f...]]",
    /// then optionally 'Z', "+hh:mm", "-hh:mm", "+hhmm" or "+hh". Fractions beyond
    /// 100 ns are dropped.
    struct IsoDateTime {
        Engine::DateTime WallClock;
        std::optional<Engine::TimeSpan> Offset;  // none when the text names no zone
    };
    static std::optional<IsoDateTime> ParseIso(std::string_view text);
};

}  // namespace Quorvel
