#pragma once
// A chance per hyper shot to make the ball pierce enemy parts for a while.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class BallPenatrator;

class PowerupItem : public ChanceItem, public IItemSkill, public IItemOnBallFirstSpawn {
public:
    std::string PenatratorTemplate;
    Engine::Ref<BallPenatrator> Penatrator;

    PowerupItem() { Item = EItem::POWERUP; }
    /// Makes sure the new ball carries a penetrator.
    void Use() override;
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

}  // namespace Quorvel
