#pragma once
// The level-up price sheet of an ability or an item, stored as JSON text in its data:
//   ability: {"Currency": "Gold", "ListRows": [{"TargetLevel": 2, "Price": 100}, ...]}
//   item:    {"ListRows": [{"TargetLevel": 2, "CountPrice": 2, "GoldPrice": 100}, ...]}
// The two differ only in their rows and in the ability's currency, so one sheet serves both.

#include <string>
#include <vector>

#include "content/ContentErrors.h"

namespace Quorvel {

struct AbilityLevelUpRowData {
    /// The sheet names the currency its prices are paid in.
    static constexpr bool SheetHasCurrency = true;

    int TargetLevel = 0;
    /// Price in the sheet's currency; 0 makes the level free.
    int Price = 0;
};

struct ItemLevelUpRowData {
    static constexpr bool SheetHasCurrency = false;

    int TargetLevel = 0;
    /// Item copies consumed by the level-up.
    int CountPrice = 0;
    /// Gold paid for the level-up; 0 makes the level free.
    int GoldPrice = 0;
};

template <class RowData>
struct LevelUpSheet {
    /// Sheets of abilities only: "Gold", "Gem", or any other text (paid by achievement).
    std::string Currency;
    std::vector<RowData> ListRows;

    /// The first row for `targetLevel`, or null.
    const RowData* Row(int targetLevel) const;

    /// Parses the sheet text; problems are recorded under `file` and `field` and give an empty sheet or skip
    /// the broken row.
    static LevelUpSheet Parse(const std::string& text, const std::string& file, const std::string& field,
                              ContentErrors& errors);
};

// Defined for these two rows in LevelUpSheet.cpp.
extern template struct LevelUpSheet<AbilityLevelUpRowData>;
extern template struct LevelUpSheet<ItemLevelUpRowData>;

using AbilityLevelUpSheetData = LevelUpSheet<AbilityLevelUpRowData>;
using ItemLevelUpSheetData = LevelUpSheet<ItemLevelUpRowData>;

}  // namespace Quorvel
