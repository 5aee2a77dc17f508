#pragma once
// A balance value of one of the data kinds: a rate (float, 0..1), a count or
// tenths (int), or a duration.

#include <cmath>
#include <variant>

#include "platform/core/DateTime.h"

namespace Quorvel {

using DataValue = std::variant<float, int, Engine::TimeSpan>;

/// The line through (startLevel, start) rising by `upgrade` per level, capped: at or above maxLevel the value
/// is `max`; below startLevel the line is extended downwards.
inline float LevelLineValue(float start, float upgrade, float max, int startLevel, int maxLevel, int level) {
    if (level >= maxLevel) return max;
    return start + upgrade * static_cast<float>(level - startLevel);
}
inline int LevelLineValue(int start, int upgrade, int max, int startLevel, int maxLevel, int level) {
    if (level >= maxLevel) return max;
    return start + upgrade * (level - startLevel);
}

/// Seconds as a duration rounded to the nearest millisecond.
inline Engine::TimeSpan SecondsToDuration(float seconds) {
    return Engine::TimeSpan::FromMilliseconds(std::round(static_cast<double>(seconds) * 1000.0));
}

}  // namespace Quorvel
