#pragma once
// An item whose value is a rate 0..1, authored in percent.

#include "balance/ItemDataParent.h"

namespace Quorvel {

class PercentItemData : public ItemDataParent {
public:
    float StartValue = 0.0f;
    float UpgradeValue = 0.0f;
    float MaxValue = 0.0f;

    /// The rate at `level`: the percent line divided by 100; MaxValue / 100 at or above MaxLevel.
    float GetRate(int level) const;
    static std::string RateToPercentString(float rate);

    DataValue GetValue(int level) const override { return GetRate(level); }
    std::string GetValueString(int level) const override;
    std::string GetChangeValueString(int currentLevel, int targetLevel) const override;
    const char* KindName() const override { return "PercentItemData"; }
};

}  // namespace Quorvel
