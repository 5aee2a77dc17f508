#pragma once
// An electric ball per hit of the ball on a weakpoint; also on releasing the space key.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class ElecballItem : public ChanceItem {
public:
    std::string ElectricBallTemplate;
    bool TEST = true;
    ElecballItem() { Item = EItem::ELECBALL; }
    void Fire() override;
    void Update() override;

protected:
    VoidEvent& TriggerEvent() const override;
    bool AlwaysHit() const override { return TEST; }
};

}  // namespace Quorvel
