#pragma once
// A drill per hit of the ball on an enemy part; also on releasing the space key.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class DrillItem : public ChanceItem {
public:
    std::string DrillWeaponTemplate;
    /// While set every roll succeeds.
    bool TEST = true;
    DrillItem() { Item = EItem::DRILL; }
    void Fire() override;
    void Update() override;

protected:
    VoidEvent& TriggerEvent() const override;
    bool AlwaysHit() const override { return TEST; }
};

}  // namespace Quorvel
