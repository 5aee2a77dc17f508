// Values and texts of the four item data kinds.

#include "balance/CountItemData.h"
#include "balance/DecimalItemData.h"
#include "balance/PercentItemData.h"
#include "balance/TimeSpanItemData.h"
#include "balance/ValueText.h"
#include "framework/TextFormats.h"

namespace Quorvel {

// The line is authored in percent. With start 5, upgrade 1, maximum 15 and levels 1 to 10, level 3
// gives 7, so 0.07; level 10 gives 15, so 0.15, although the line itself would reach only 14.
float PercentItemData::GetRate(int level) const {
    return LevelLineValue(StartValue, UpgradeValue, MaxValue, StartLevel, MaxLevel, level) / 100.0f;
}
std::string PercentItemData::RateToPercentString(float rate) {
    return TextFormats::ToPercentClamped(rate, false);
}
std::string PercentItemData::GetValueString(int level) const {
    return RateToPercentString(GetRate(level));
}
std::string PercentItemData::GetChangeValueString(int currentLevel, int targetLevel) const {
    return RateToPercentString(GetRate(targetLevel) - GetRate(currentLevel));
}

int CountItemData::GetIntValue(int level) const {
    return LevelLineValue(StartValue, UpgradeValue, MaxValue, StartLevel, MaxLevel, level);
}
std::string CountItemData::GetValueString(int level) const {
    return std::to_string(GetIntValue(level));
}
// A gain carries no plus sign, while a drop shows the minus from std::to_string.
std::string CountItemData::GetChangeValueString(int currentLevel, int targetLevel) const {
    return std::to_string(GetIntValue(targetLevel) - GetIntValue(currentLevel));
}

int DecimalItemData::GetDecimalValue(int level) const {
    return LevelLineValue(StartValue, UpgradeValue, MaxValue, StartLevel, MaxLevel, level);
}
std::string DecimalItemData::GetValueString(int level) const {
    return TextFormats::ToShiftedDecimalString(GetDecimalValue(level));
}
// Subtracts raw tenths, not the whole parts from GetValue: going from 35 to 38 is a change of 3
// tenths, where the whole parts would both be 3.
std::string DecimalItemData::GetChangeValueString(int currentLevel, int targetLevel) const {
    return TextFormats::ToShiftedDecimalString(GetDecimalValue(targetLevel) - GetDecimalValue(currentLevel));
}

Engine::TimeSpan TimeSpanItemData::GetTimeSpan(int level) const {
    return SecondsToDuration(LevelLineValue(StartValue, UpgradeValue, MaxValue, StartLevel, MaxLevel, level));
}
std::string TimeSpanItemData::GetValueString(int level) const {
    return ValueText::ToDurationString(GetTimeSpan(level));
}
// Both durations are rounded to milliseconds before the subtraction, so the change equals the
// difference of the two values as returned.
std::string TimeSpanItemData::GetChangeValueString(int currentLevel, int targetLevel) const {
    return ValueText::ToDurationString(GetTimeSpan(targetLevel) - GetTimeSpan(currentLevel));
}

}  // namespace Quorvel
