#pragma once
// Balance data of one ability: a value that grows linearly with the ability's
// level, and the level-up price sheet with its currency. The kinds
// (PercentAbilityData, IntAbilityData, TimeSpanAbilityData) differ in the
// value's type and text.

#include <optional>
#include <string>

#include "balance/AbilityLevelUpSheetData.h"
#include "balance/DataValue.h"
#include "balance/SellingPrice.h"
#include "types/EAbility.h"
#include "types/EPayment.h"

namespace Quorvel {

class AbilityDataParent {
public:
    virtual ~AbilityDataParent() = default;

    EAbility Ability = EAbility::TIMELIMIT;
    /// JSON text of the level-up sheet (AbilityLevelUpSheetData).
    std::string UpgradeSheetData;
    int StartLevel = 1;
    int MaxLevel = 1;

    virtual DataValue GetValue(int level) const = 0;
    virtual std::string GetValueString(int level) const = 0;
    virtual std::string GetChangeValueString(int currentLevel, int targetLevel) const = 0;
    virtual const char* KindName() const = 0;

    /// Price of the level-up to `targetLevel`: Discontinued without a sheet row, Free when the row's price is 0.
    SellingPrice GetPrice(int targetLevel) const;
    bool IsMaxLevel(int level) const { return level >= MaxLevel; }
    /// The sheet's currency: "Gold" and "Gem" name theirs, any other text means Achievement.
    EPayment Currency() const;

    /// The parsed sheet, parsed on first use and kept (a broken text logs once and gives an empty sheet).
    const AbilityLevelUpSheetData& LevelUpSheet() const;

private:
    mutable std::optional<AbilityLevelUpSheetData> levelUpSheet;
};

}  // namespace Quorvel
