/*
 * Turns numbers and time spans into display text, with one free function per kind of text and no
 * state between calls. Out-of-range input gets a fixed text instead of an error: a negative span
 * reads as zero, and a count past four digits reads as a capped one.
 */
#include "framework/TextFormats.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "platform/core/Math.h"

namespace Quorvel::TextFormats {

std::string ToAbilityLevelString(int level, int maxLevel) {
    // Reaching the cap is enough: level 10 of 10 gives "MAX", and so does 11 of 10.
    return level < maxLevel ? std::to_string(level) : "MAX";
}

std::string ToItemLevelString(int level, int maxLevel) {
    return ToAbilityLevelString(level, maxLevel);
}

std::string ToTimerString(Engine::TimeSpan span) {
    if (span < Engine::TimeSpan::Zero()) return "00:00.000";
    return fmt::format("{:02}:{:02}.{:03}", span.Minutes(), span.Seconds(), span.Milliseconds());
}

std::string ToMMSS(Engine::TimeSpan span) {
    if (span < Engine::TimeSpan::Zero()) return "00:00";
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string ToHHMM(Engine::TimeSpan span) {
    if (span < Engine::TimeSpan::Zero()) return "00:00";
    return fmt::format("{:02}:{:02}", span.Hours(), span.Minutes());
}

std::string ToItemCountString(int count) {
    if (count <= 0) return {};
    if (count > 9999) return "+9999";
    return std::to_string(count);
}

std::string ToItemCounterString(int count) {
    if (count <= 0) return {};
    if (count > 9999) return "+9999";
    return fmt::format("+{}", count);
}

std::string ToGroupedNumber(long long value) {
    // Negating in unsigned arithmetic keeps the lowest long long valid, whose magnitude has no
    // signed counterpart.
    std::string digits =
        std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: for 1234567, before
        // index 1 (six left) and index 4 (three left). Index 0 is excluded so that 123456 gets no
        // leading comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string ToPercentClamped(float value, bool addPercent) {
    // Single-precision product, rounded half to even.
    const float thousandths = value * 1000.0f;
    std::string text;
    if (!std::isfinite(thousandths)) {
        // NaN fails the comparison and so reads "0.0", as negative infinity does.
        text = thousandths > 0.0f ? "100" : "0.0";
    } else {
        // Limiting the value first keeps the conversion to int in range. For example, 0.9996
        // becomes 999.6, rounds to 1000 and reads "100".
        const int n = Engine::Mathf::RoundToInt(std::fmax(std::fmin(thousandths, 1.0e6f), -1.0e6f));
        if (n >= 1000) {
            text = "100";
        } else if (n <= 0) {
            text = "0.0";
        } else {
            text = fmt::format("{}.{}", n / 10, n % 10);
        }
    }
    if (addPercent) text += '%';
    return text;
}

std::string ToShiftedDecimalString(int value) {
    // The sign is written once, in front: -15 reads "-1.5", not "-1.-5".
    const long long magnitude = std::llabs(static_cast<long long>(value));
    return fmt::format("{}{}.{}", value < 0 ? "-" : "", magnitude / 10, magnitude % 10);
}

}  // namespace Quorvel::TextFormats
