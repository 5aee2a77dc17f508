#pragma once
// A satellite circling the ball, spawned on each new ball; no roll.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"
#include "items/SateliteWeapon.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class SateliteItem : public ItemBase, public IItemSkill, public IItemOnBallFirstSpawn {
public:
    std::string SateliteWeaponTemplate;
    SateliteItem() { Item = EItem::SATELITE; }
    void Use() override;
    SateliteWeapon* Satelite() const { return satelite.Get(); }

private:
    Engine::Ref<SateliteWeapon> satelite;
};

}  // namespace Quorvel
