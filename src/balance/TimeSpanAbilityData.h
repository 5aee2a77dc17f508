#pragma once
// An ability whose value is a duration, authored in seconds.

#include "balance/AbilityDataParent.h"

namespace Quorvel {

class TimeSpanAbilityData : public AbilityDataParent {
public:
    float StartValue = 0.0f;
    float UpgradeValue = 0.0f;
    float MaxValue = 0.0f;

    Engine::TimeSpan GetTimeSpan(int level) const;

    DataValue GetValue(int level) const override { return GetTimeSpan(level); }
    std::string GetValueString(int level) const override;
    std::string GetChangeValueString(int currentLevel, int targetLevel) const override;
    const char* KindName() const override { return "TimeSpanAbilityData"; }
};

}  // namespace Quorvel
