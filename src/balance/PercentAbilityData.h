#pragma once
// An ability whose value is a rate 0..1, authored in percent.

#include "balance/AbilityDataParent.h"

namespace Quorvel {

class PercentAbilityData : public AbilityDataParent {
public:
    float StartValue = 0.0f;
    float UpgradeValue = 0.0f;
    float MaxValue = 0.0f;

    float GetRate(int level) const;

    DataValue GetValue(int level) const override { return GetRate(level); }
    std::string GetValueString(int level) const override;
    std::string GetChangeValueString(int currentLevel, int targetLevel) const override;
    const char* KindName() const override { return "PercentAbilityData"; }
};

}  // namespace Quorvel
