/*
 * A whole-number item value that GetIntValue works out from the level and the three line fields;
 * GetValue passes the same int on as a DataValue.
 */
#pragma once
// An item whose value is a whole number.

#include "balance/ItemDataParent.h"

namespace Quorvel {

class CountItemData : public ItemDataParent {
public:
    int StartValue = 0;
    int UpgradeValue = 0;
    int MaxValue = 0;

    int GetIntValue(int level) const;

    DataValue GetValue(int level) const override { return GetIntValue(level); }
    std::string GetValueString(int level) const override;
    std::string GetChangeValueString(int currentLevel, int targetLevel) const override;
    const char* KindName() const override { return "CountItemData"; }
};

}  // namespace Quorvel
