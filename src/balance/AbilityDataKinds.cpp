// The ability data base and its three kinds.

#include "balance/IntAbilityData.h"
#include "balance/PercentAbilityData.h"
#include "balance/TimeSpanAbilityData.h"
#include "balance/ValueText.h"
#include "framework/TextFormats.h"

namespace Quorvel {

// Parsed on first use and kept, so later edits to UpgradeSheetData have no effect once a price or
// currency has been asked for.
const AbilityLevelUpSheetData& AbilityDataParent::LevelUpSheet() const {
    if (!levelUpSheet) {
        ContentErrors errors;  // logs each problem
        levelUpSheet = AbilityLevelUpSheetData::Parse(UpgradeSheetData, "ability " + std::string(EnumName(Ability)),
                                                      "UpgradeSheetData", errors);
    }
    return *levelUpSheet;
}

// A missing row and a zero price are different answers: the first means the level cannot be
// bought, the second that it costs nothing. Only OnSale carries a non-zero amount.
SellingPrice AbilityDataParent::GetPrice(int targetLevel) const {
    const AbilityLevelUpRowData* row = LevelUpSheet().Row(targetLevel);
    if (row == nullptr) return {ESellingState::Discontinued, 0};
    if (row->Price == 0) return {ESellingState::Free, 0};
    return {ESellingState::OnSale, row->Price};
}

// The match is exact and case-sensitive, so "gold" would give Achievement.
EPayment AbilityDataParent::Currency() const {
    const std::string& currency = LevelUpSheet().Currency;
    if (currency == "Gold") return EPayment::Gold;
    if (currency == "Gem") return EPayment::Gem;
    return EPayment::Achievement;
}

// The level values are in percent and the result is a fraction: 25 becomes 0.25.
float PercentAbilityData::GetRate(int level) const {
    return LevelLineValue(StartValue, UpgradeValue, MaxValue, StartLevel, MaxLevel, level) / 100.0f;
}
std::string PercentAbilityData::GetValueString(int level) const {
    return TextFormats::ToPercentClamped(GetRate(level), false);
}
// Subtracts the rates before formatting, so the text shows the step between the levels: 0.25 to
// 0.30 formats a difference of 0.05.
std::string PercentAbilityData::GetChangeValueString(int currentLevel, int targetLevel) const {
    return TextFormats::ToPercentClamped(GetRate(targetLevel) - GetRate(currentLevel), false);
}

// Uses the level line's value directly, without the division that the percent kind needs.
int IntAbilityData::GetIntValue(int level) const {
    return LevelLineValue(StartValue, UpgradeValue, MaxValue, StartLevel, MaxLevel, level);
}
std::string IntAbilityData::GetValueString(int level) const {
    return std::to_string(GetIntValue(level));
}
std::string IntAbilityData::GetChangeValueString(int currentLevel, int targetLevel) const {
    return std::to_string(GetIntValue(targetLevel) - GetIntValue(currentLevel));
}

// The level line is in seconds here; a value of 90 becomes a duration of a minute and a half.
Engine::TimeSpan TimeSpanAbilityData::GetTimeSpan(int level) const {
    return SecondsToDuration(LevelLineValue(StartValue, UpgradeValue, MaxValue, StartLevel, MaxLevel, level));
}
std::string TimeSpanAbilityData::GetValueString(int level) const {
    return ValueText::ToDurationString(GetTimeSpan(level));
}
// Negative when targetLevel has the shorter duration.
std::string TimeSpanAbilityData::GetChangeValueString(int currentLevel, int targetLevel) const {
    return ValueText::ToDurationString(GetTimeSpan(targetLevel) - GetTimeSpan(currentLevel));
}

}  // namespace Quorvel
