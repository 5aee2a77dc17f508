#pragma once
// An axe each time the ball leaves a bouncer.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class AxeItem : public ChanceItem {
public:
    std::string AxeWeaponTemplate;
    AxeItem() { Item = EItem::AXE; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

}  // namespace Quorvel
