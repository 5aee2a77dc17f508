#pragma once
// Balance data of one ability: the level data (LevelData) with the ability's
// key, and the level-up prices in the sheet's currency. The kinds
// (PercentAbilityData, IntAbilityData, TimeSpanAbilityData) are in
// LinearLevelData.h.

#include <string>

#include "balance/LevelData.h"
#include "types/EAbility.h"
#include "types/EPayment.h"

namespace Quorvel {

class AbilityDataParent : public LevelData<AbilityLevelUpRowData> {
public:
    EAbility Ability = EAbility::TIMELIMIT;

    EAbility Id() const { return Ability; }

    /// Price of the level-up to `targetLevel`: Discontinued without a sheet row, Free when the row's price is 0.
    SellingPrice GetPrice(int targetLevel) const {
        return PriceOf(targetLevel, &AbilityLevelUpRowData::Price, &AbilityLevelUpRowData::Price);
    }
    /// The sheet's currency: "Gold" and "Gem" name theirs, any other text means Achievement.
    EPayment Currency() const;

protected:
    std::string SheetOwner() const override;
};

}  // namespace Quorvel
