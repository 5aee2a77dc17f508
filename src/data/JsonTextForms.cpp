/*
 * Writes date-times and time spans as fixed-shape text and reads them back strictly. The parsers
 * move one cursor, pos, through the text with ReadDigits and Expect, which advance it only on a
 * match, so a chain of && stops at the first mismatch. Ranges are checked after the shape, and a
 * value is built only once both hold. Time spans are computed in 100 ns ticks, with the sign kept
 * apart from the magnitude.
 */
#include "data/JsonTextForms.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace Quorvel {

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// Reads exactly `count` ASCII digits at `pos`; advances `pos` on success.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    // On failure neither pos nor value changes. Callers ask for at most seven digits, which fits
    // an int.
    if (pos + count > text.size()) return false;
    int v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string FormatSaveDateTime(const DateTime& value) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", value.Year(), value.Month(), value.Day(), value.Hour(),
                       value.Minute(), value.Second());
}

std::optional<DateTime> ParseSaveDateTime(std::string_view text) {
    // The form has exactly 19 characters, so missing leading zeros or a trailing fraction are
    // refused here.
    if (text.size() != 19) return std::nullopt;
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool shapeOk = ReadDigits(text, pos, 4, year) && Expect(text, pos, '-') && ReadDigits(text, pos, 2, month) &&
                         Expect(text, pos, '-') && ReadDigits(text, pos, 2, day) && Expect(text, pos, ' ') &&
                         ReadDigits(text, pos, 2, hour) && Expect(text, pos, ':') && ReadDigits(text, pos, 2, minute) &&
                         Expect(text, pos, ':') && ReadDigits(text, pos, 2, second);
    if (!shapeOk || pos != text.size()) return std::nullopt;
    // The date is checked before the constructor sees it, so 2023-02-29 gives nullopt.
    if (year < 1 || !DateTime::IsValidDate(year, month, day)) return std::nullopt;
    // Neither 24:00:00 nor a leap second, 23:59:60, is accepted.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string FormatSaveTimeSpan(const TimeSpan& value) {
    // For example, -15,000,000 ticks have a magnitude of one second and a fraction of 5,000,000,
    // written as -00:00:01.5000000.
    const std::int64_t ticks = value.Ticks();
    // The most negative tick count has no positive counterpart; its magnitude
    // still fits in an unsigned 64-bit value.
    const std::uint64_t magnitude =
        ticks < 0 ? static_cast<std::uint64_t>(-(ticks + 1)) + 1u : static_cast<std::uint64_t>(ticks);
    const auto perSecond = static_cast<std::uint64_t>(TimeSpan::TicksPerSecond);
    const std::uint64_t fraction = magnitude % perSecond;
    std::uint64_t seconds = magnitude / perSecond;
    // 90,061 seconds split into 1 day and 3,661 seconds, which gives 1.01:01:01.
    const std::uint64_t days = seconds / 86400;
    seconds %= 86400;

    std::string out;
    if (ticks < 0) out += '-';
    if (days > 0) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    if (fraction > 0) out += fmt::format(".{:07}", fraction);
    return out;
}

std::optional<TimeSpan> ParseSaveTimeSpan(std::string_view text) {
    std::size_t pos = 0;
    // The sign is taken only as the first character and applied at the very end; a second minus
    // fails as a non-digit.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) pos = 1;

    // Optional whole days: digits followed by a point, before the hours.
    std::uint64_t days = 0;
    const std::size_t dot = text.find('.', pos);
    const std::size_t colon = text.find(':', pos);
    // A point can end the days or start the fraction, and its place relative to the first colon
    // decides. In 1.02:03:04.5 the first point comes before the colon, so 1 is days; in 02:03:04.5
    // it comes after, so there are none.
    if (dot != std::string_view::npos && (colon == std::string_view::npos || dot < colon)) {
        // Rejects an empty day part, and the limit of eight digits keeps the sum below far from
        // overflowing.
        if (dot == pos || dot - pos > 8) return std::nullopt;
        for (std::size_t i = pos; i < dot; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9') return std::nullopt;
            days = days * 10 + static_cast<std::uint64_t>(c - '0');
        }
        pos = dot + 1;
    }

    int hours = 0, minutes = 0, seconds = 0;
    if (!(ReadDigits(text, pos, 2, hours) && Expect(text, pos, ':') && ReadDigits(text, pos, 2, minutes) &&
          Expect(text, pos, ':') && ReadDigits(text, pos, 2, seconds))) {
        return std::nullopt;
    }
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;

    // Optional fraction: one to seven digits, read as 100 ns units.
    std::int64_t fraction = 0;
    // The text may end after the seconds; otherwise a point and digits must fill all the rest, so
    // trailing characters are refused.
    if (pos < text.size()) {
        if (!Expect(text, pos, '.')) return std::nullopt;
        const std::size_t digits = text.size() - pos;
        if (digits < 1 || digits > 7) return std::nullopt;
        int value = 0;
        if (!ReadDigits(text, pos, digits, value)) return std::nullopt;
        fraction = value;
        // Scales short fractions to seven places: .5 is read as 5 and multiplied by ten six times,
        // giving 5,000,000 ticks.
        for (std::size_t i = digits; i < 7; ++i) fraction *= 10;
    }

    // This is the number of whole days that fit in 64-bit ticks. Staying below it leaves room for
    // a full extra day, so adding the time of day cannot overflow, nor can the negation at the
    // end.
    constexpr std::uint64_t maxDays =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerDay);
    if (days >= maxDays) return std::nullopt;
    const std::int64_t ticks = static_cast<std::int64_t>(days) * TimeSpan::TicksPerDay +
                               hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                               seconds * TimeSpan::TicksPerSecond + fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace Quorvel
