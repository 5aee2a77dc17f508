#pragma once
// An explosion at the ball per hit of the ball on an enemy part.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class BombItem : public ChanceItem {
public:
    std::string BombWeaponTemplate;
    BombItem() { Item = EItem::BOMB; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

}  // namespace Quorvel
