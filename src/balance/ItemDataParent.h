#pragma once
// Balance data of one item: the level data (LevelData) with the item's key,
// grade and in-play template, and the level-up prices in gold and in copies.
// The kinds (PercentItemData, CountItemData, DecimalItemData,
// TimeSpanItemData) are in LinearLevelData.h.

#include <string>

#include "balance/LevelData.h"
#include "types/EItem.h"
#include "types/EItemGrade.h"

namespace Quorvel {

class ItemDataParent : public LevelData<ItemLevelUpRowData> {
public:
    EItem Item = EItem::CLOCK;
    EItemGrade Grade = EItemGrade::Normal;
    /// Name of the in-play item template spawned when the item is equipped.
    std::string ItemTemplate;

    EItem Id() const { return Item; }

    /// Gold for the level-up to `targetLevel`: Discontinued without a sheet row, Free when the row's gold is 0.
    SellingPrice GetPrice(int targetLevel) const;
    /// Copies consumed by the level-up to `targetLevel`; governed by the row's gold like GetPrice, so a free
    /// level needs no copies whatever the row's CountPrice says.
    SellingPrice GetCountNeeds(int targetLevel) const;

protected:
    std::string SheetOwner() const override;
};

}  // namespace Quorvel
