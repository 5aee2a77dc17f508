#pragma once
// Six thorns in random directions per hit of the ball on a weakpoint.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class ThornItem : public ChanceItem {
public:
    static constexpr int Count = 6;
    std::string ThornTemplate;
    float FirePower = 200.0f;
    ThornItem() { Item = EItem::THORN; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

}  // namespace Quorvel
