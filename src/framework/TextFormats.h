#pragma once
// The texts every screen shows numbers in: times, levels, counts, percentages
// and grouped or shifted numbers. Screens format through these, never with
// private variants, so the same value reads the same everywhere.

#include <string>

#include "platform/core/DateTime.h"

namespace Quorvel::TextFormats {

/// The decimal level below `maxLevel`, else "MAX".
std::string ToAbilityLevelString(int level, int maxLevel);
std::string ToItemLevelString(int level, int maxLevel);
/// "mm:ss.fff" from the span's minutes, seconds and milliseconds components
/// (hours and days are dropped); a negative span gives "00:00.000".
std::string ToTimerString(Engine::TimeSpan span);
/// "mm:ss"; a negative span gives "00:00".
std::string ToMMSS(Engine::TimeSpan span);
/// "hh:mm" from the hours and minutes components; a negative span gives "00:00".
std::string ToHHMM(Engine::TimeSpan span);
/// "" for 0 or less, "+9999" above 9999, else the count.
std::string ToItemCountString(int count);
/// "" for 0 or less, "+9999" above 9999, else "+" and the count.
std::string ToItemCounterString(int count);
/// A fraction as a percentage with one decimal: 0.125 gives "12.5"; at
/// least 1 gives "100", nothing above 0 gives "0.0"; "%" appended on request.
std::string ToPercentClamped(float value, bool addPercent);
/// A whole number with thousands separators: 1234567 gives "1,234,567".
std::string ToGroupedNumber(long long value);
/// Tenths as a decimal text: 15 gives "1.5" (meant for non-negative values).
std::string ToShiftedDecimalString(int value);

}  // namespace Quorvel::TextFormats
