/*
 * Turns the body of a time answer into a UTC and a device-local time, or into none with a reason.
 * Parse checks the JSON, takes the two text members and gives each to ParseIso, which moves a
 * Reader once through the text and leaves a trailing zone to ReadOffset. Leftover characters make
 * ParseIso fail, so a text that is only partly a date-time is refused.
 */
#include "time/WorldTimeAnswer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/storage/BoundedJson.h"

namespace Quorvel {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

// A cursor over the text with fixed-width digit reads.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool AtEnd() const { return at >= text.size(); }
    // Giving '\0' at the end lets Accept and Digits fail there without a bounds check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : text[at]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    // On failure the cursor stays after the digits already read, so a caller has to give up and
    // not try another form.
    bool Digits(int count, int& out) {
        out = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Peek();
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
            ++at;
        }
        return true;
    }
};

std::optional<TimeSpan> ReadOffset(Reader& r) {
    if (r.Accept('Z') || r.Accept('z')) return TimeSpan::Zero();
    const char sign = r.Peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    ++r.at;
    int hours = 0;
    int minutes = 0;
    if (!r.Digits(2, hours)) return std::nullopt;
    // "+09" gives 9 hours and "-0530" gives minus 5 hours 30 minutes. A colon promises minutes, so
    // "+09:" is refused.
    if (!r.AtEnd()) {
        r.Accept(':');
        if (!r.Digits(2, minutes)) return std::nullopt;
    }
    if (hours > 14 || minutes > 59) return std::nullopt;
    const TimeSpan offset(hours, minutes, 0);
    return sign == '-' ? -offset : offset;
}

}  // namespace

std::optional<WorldTimeAnswer::IsoDateTime> WorldTimeAnswer::ParseIso(std::string_view text) {
    Reader r{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!r.Digits(4, year) || !r.Accept('-') || !r.Digits(2, month) || !r.Accept('-') || !r.Digits(2, day)) {
        return std::nullopt;
    }
    if (year < 1 || !DateTime::IsValidDate(year, month, day)) return std::nullopt;
    if (!r.Accept('T') && !r.Accept(' ')) return std::nullopt;
    if (!r.Digits(2, hour) || !r.Accept(':') || !r.Digits(2, minute)) return std::nullopt;
    // Seconds may be left out and then count as 0, but a colon must be followed by two digits.
    if (r.Accept(':') && !r.Digits(2, second)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    // One tick is 100 ns, so seven digits make a full fraction. ".25" reads as 25 and is padded to
    // 2500000 ticks; of ".123456789" only 1234567 is kept.
    std::int64_t fractionTicks = 0;
    if (r.Accept('.') || r.Accept(',')) {
        int digits = 0;
        while (r.Peek() >= '0' && r.Peek() <= '9') {
            if (digits < 7) fractionTicks = fractionTicks * 10 + (r.Peek() - '0');
            ++digits;
            ++r.at;
        }
        if (digits == 0) return std::nullopt;
        for (int i = digits; i < 7; ++i) fractionTicks *= 10;
    }

    IsoDateTime result;
    result.WallClock = DateTime(year, month, day, hour, minute, second) + TimeSpan(fractionTicks);
    if (!r.AtEnd()) {
        result.Offset = ReadOffset(r);
        if (!result.Offset || !r.AtEnd()) return std::nullopt;
    }
    return result;
}

std::optional<WorldTimeAnswer> WorldTimeAnswer::Parse(std::string_view body, TimeSpan deviceUtcOffset,
                                                      std::string& error) {
    // An answer is a flat object of a few short members.
    const std::optional<nlohmann::json> parsed =
        Engine::BoundedJson::Parse(body, nullptr, {.MaxDepth = 8, .MaxMembers = 64});
    // A failed parse becomes a JSON null, which is no object, so both cases end in the same error
    // below.
    const nlohmann::json document = parsed ? *parsed : nlohmann::json();
    if (!document.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    auto text = [&](const char* member) -> std::optional<std::string> {
        const auto it = document.find(member);
        if (it == document.end() || !it->is_string()) {
            error = std::string("member \"") + member + "\" is missing or not a text";
            return std::nullopt;
        }
        return it->get<std::string>();
    };
    const std::optional<std::string> utcText = text("utc_datetime");
    if (!utcText) return std::nullopt;
    const std::optional<std::string> localText = text("datetime");
    if (!localText) return std::nullopt;

    // The UTC member is read up to its "+00:00" suffix, as a plain wall clock.
    const std::string_view utcWall = std::string_view(*utcText).substr(0, utcText->find('+'));
    // Without a '+' the whole text gets here, so a 'Z' or "-hh:mm" is still read as an offset.
    const std::optional<IsoDateTime> utc = ParseIso(utcWall);
    if (!utc) {
        error = fmt::format("member \"utc_datetime\" is not an ISO 8601 date-time: \"{}\"",
                            Engine::BoundedJson::Excerpt(*utcText));
        return std::nullopt;
    }
    const std::optional<IsoDateTime> local = ParseIso(*localText);
    if (!local) {
        error = fmt::format("member \"datetime\" is not an ISO 8601 date-time: \"{}\"",
                            Engine::BoundedJson::Excerpt(*localText));
        return std::nullopt;
    }

    WorldTimeAnswer answer;
    // Subtracting the offset gives UTC: 12:00 with "-02:00" becomes 14:00.
    answer.Utc = (utc->WallClock - utc->Offset.value_or(TimeSpan::Zero())).WithKind(DateTimeKind::Utc);
    // The time goes through UTC into the device's zone: 21:00 with "+09:00" on a device at +02:00
    // becomes 14:00.
    answer.Local = local->Offset ? local->WallClock - *local->Offset + deviceUtcOffset : local->WallClock;
    answer.Local = answer.Local.WithKind(DateTimeKind::Local);
    return answer;
}

}  // namespace Quorvel
