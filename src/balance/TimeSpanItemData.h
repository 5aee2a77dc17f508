#pragma once
// An item whose value is a duration, authored in seconds.

#include "balance/ItemDataParent.h"

namespace Quorvel {

class TimeSpanItemData : public ItemDataParent {
public:
    float StartValue = 0.0f;
    float UpgradeValue = 0.0f;
    float MaxValue = 0.0f;

    /// The duration at `level`, rounded to the nearest millisecond.
    Engine::TimeSpan GetTimeSpan(int level) const;

    DataValue GetValue(int level) const override { return GetTimeSpan(level); }
    std::string GetValueString(int level) const override;
    std::string GetChangeValueString(int currentLevel, int targetLevel) const override;
    const char* KindName() const override { return "TimeSpanItemData"; }
};

}  // namespace Quorvel
