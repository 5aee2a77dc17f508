#pragma once
// Balance data of one item: a value that grows linearly with the item's level
// up to its maximum level, and the level-up price sheet. The four data kinds
// (PercentItemData, CountItemData, DecimalItemData, TimeSpanItemData) differ in
// the value's type and text.

#include <optional>
#include <string>

#include "balance/DataValue.h"
#include "balance/ItemLevelUpSheetData.h"
#include "balance/SellingPrice.h"
#include "types/EItem.h"
#include "types/EItemGrade.h"

namespace Quorvel {

class ItemDataParent {
public:
    virtual ~ItemDataParent() = default;

    EItem Item = EItem::CLOCK;
    EItemGrade Grade = EItemGrade::Normal;
    /// JSON text of the level-up sheet (ItemLevelUpSheetData).
    std::string UpgradeSheetData;
    /// Name of the in-play item template spawned when the item is equipped.
    std::string ItemTemplate;
    int StartLevel = 1;
    int MaxLevel = 1;

    /// The value at `level`, in this kind's type.
    virtual DataValue GetValue(int level) const = 0;
    virtual std::string GetValueString(int level) const = 0;
    /// Text of the value at `targetLevel` minus the value at `currentLevel`.
    virtual std::string GetChangeValueString(int currentLevel, int targetLevel) const = 0;
    /// The kind's name as written in balance files ("PercentItemData", ...).
    virtual const char* KindName() const = 0;

    /// Gold for the level-up to `targetLevel`: Discontinued without a sheet row, Free when the row's gold is 0.
    SellingPrice GetPrice(int targetLevel) const;
    /// Copies consumed by the level-up to `targetLevel`; governed by the row's gold like GetPrice, so a free
    /// level needs no copies whatever the row's CountPrice says.
    SellingPrice GetCountNeeds(int targetLevel) const;
    bool IsMaxLevel(int level) const { return level >= MaxLevel; }

    /// The parsed sheet: parsed from UpgradeSheetData on first use and kept. A broken text logs an error
    /// once and gives an empty sheet (every level Discontinued).
    const ItemLevelUpSheetData& LevelUpSheet() const;

private:
    mutable std::optional<ItemLevelUpSheetData> levelUpSheet;
};

}  // namespace Quorvel
