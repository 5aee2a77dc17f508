#pragma once
// A knife per hit of the ball on an enemy part.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class KnifeItem : public ChanceItem {
public:
    std::string KnifeWeaponTemplate;
    KnifeItem() { Item = EItem::KNIFE; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

}  // namespace Quorvel
