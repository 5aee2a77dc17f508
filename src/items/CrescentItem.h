#pragma once
// Eight crescents, k × 45° apart, per hit of the ball on a core.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class CrescentItem : public ChanceItem {
public:
    static constexpr int Count = 8;
    std::string CrescentWeaponTemplate;
    CrescentItem() { Item = EItem::CRESCENT; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

}  // namespace Quorvel
