/*
 * A whole-number ability value: GetValue returns GetIntValue's result as the int alternative of
 * DataValue, so code holding only the base class gets the same number.
 */
#pragma once
// An ability whose value is a whole number.

#include "balance/AbilityDataParent.h"

namespace Quorvel {

class IntAbilityData : public AbilityDataParent {
public:
    int StartValue = 0;
    int UpgradeValue = 0;
    int MaxValue = 0;

    int GetIntValue(int level) const;

    DataValue GetValue(int level) const override { return GetIntValue(level); }
    std::string GetValueString(int level) const override;
    std::string GetChangeValueString(int currentLevel, int targetLevel) const override;
    const char* KindName() const override { return "IntAbilityData"; }
};

}  // namespace Quorvel
