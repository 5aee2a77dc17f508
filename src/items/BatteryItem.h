#pragma once
// A chance per core hit to recharge one spent hyper point.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class BatteryItem : public ChanceItem {
public:
    std::string BatteryFillSignTemplate;
    BatteryItem() { Item = EItem::BATTERY; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

}  // namespace Quorvel
