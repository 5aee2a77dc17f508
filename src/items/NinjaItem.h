#pragma once
// Three stars along the ball's heading each time the ball leaves a bouncer.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class NinjaItem : public ChanceItem {
public:
    static constexpr int Count = 3;
    std::string NinjaWeapon;
    float Speed = 14.4f;
    NinjaItem() { Item = EItem::NINJA; }
    void Init() override { Subscribe(); }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
    bool SubscribeWhenCreated() const override { return false; }
};

}  // namespace Quorvel
