#pragma once
// An item whose value is authored in tenths: GetValue gives the whole part,
// the texts show one decimal.

#include "balance/ItemDataParent.h"

namespace Quorvel {

class DecimalItemData : public ItemDataParent {
public:
    int StartValue = 0;
    int UpgradeValue = 0;
    int MaxValue = 0;

    /// The raw value in tenths.
    int GetDecimalValue(int level) const;

    /// The raw value divided by 10, truncated towards zero (35 gives 3).
    DataValue GetValue(int level) const override { return GetDecimalValue(level) / 10; }
    std::string GetValueString(int level) const override;
    std::string GetChangeValueString(int currentLevel, int targetLevel) const override;
    const char* KindName() const override { return "DecimalItemData"; }
};

}  // namespace Quorvel
