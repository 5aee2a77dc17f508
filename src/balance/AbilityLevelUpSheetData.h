#pragma once
// The level-up price sheet of an ability, stored as JSON text in its data:
// {"Currency": "Gold", "ListRows": [{"TargetLevel": 2, "Price": 100}, ...]}

#include <string>
#include <vector>

#include "content/ContentErrors.h"

namespace Quorvel {

struct AbilityLevelUpRowData {
    int TargetLevel = 0;
    /// Price in the sheet's currency; 0 makes the level free.
    int Price = 0;
};

struct AbilityLevelUpSheetData {
    /// "Gold", "Gem", or any other text (paid by achievement).
    std::string Currency;
    std::vector<AbilityLevelUpRowData> ListRows;

    const AbilityLevelUpRowData* Row(int targetLevel) const;

    static AbilityLevelUpSheetData Parse(const std::string& text, const std::string& file, const std::string& field,
                                         ContentErrors& errors);
};

}  // namespace Quorvel
