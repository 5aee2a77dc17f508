#pragma once
// The level-up price sheet of an item, stored as JSON text in its data:
// {"ListRows": [{"TargetLevel": 2, "CountPrice": 2, "GoldPrice": 100}, ...]}

#include <string>
#include <vector>

#include "content/ContentErrors.h"

namespace Quorvel {

struct ItemLevelUpRowData {
    int TargetLevel = 0;
    /// Item copies consumed by the level-up.
    int CountPrice = 0;
    /// Gold paid for the level-up; 0 makes the level free.
    int GoldPrice = 0;
};

struct ItemLevelUpSheetData {
    std::vector<ItemLevelUpRowData> ListRows;

    /// The first row for `targetLevel`, or null.
    const ItemLevelUpRowData* Row(int targetLevel) const;

    /// Parses the sheet text; problems are recorded under `file` and `field` and give an empty sheet or skip
    /// the broken row.
    static ItemLevelUpSheetData Parse(const std::string& text, const std::string& file, const std::string& field,
                                      ContentErrors& errors);
};

}  // namespace Quorvel
