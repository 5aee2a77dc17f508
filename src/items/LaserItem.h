#pragma once
// A beam per hit of the ball on an enemy part.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class LaserItem : public ChanceItem {
public:
    std::string LaserWeaponTemplate;
    LaserItem() { Item = EItem::LASER; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

}  // namespace Quorvel
