/*
 * Holds the parts of the save reader that need no template: the warning for a clamped integer and
 * the strict decimal parser behind numeric keys and enum texts.
 */
#include "data/SaveJson.h"

#include "platform/core/Log.h"

namespace Quorvel::SaveJsonDetail {

void WarnClamped(std::string_view where, std::int64_t stored, std::int64_t min, std::int64_t max) {
    Engine::Log::Warning("Save", "{}: {} is outside [{}, {}]; {} is used", where, stored, min, max,
                         stored < min ? min : max);
}

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) pos = 1;
    // A lone "-" fails here. At most 19 digits, leading zeros included, keeps the sum below 10^19,
    // which fits in 64 unsigned bits, so the loop can't wrap.
    if (pos >= text.size() || text.size() - pos > 19) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
    constexpr auto maxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The negative side reaches one further: "-9223372036854775808" passes, the same digits
    // without the sign do not.
    if (magnitude > maxMagnitude + (negative ? 1u : 0u)) return std::nullopt;
    // That lowest value has no positive int64 counterpart to negate, so it is returned directly.
    if (negative)
        return magnitude == maxMagnitude + 1u ? std::numeric_limits<std::int64_t>::min()
                                              : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(magnitude);
}

}  // namespace Quorvel::SaveJsonDetail
