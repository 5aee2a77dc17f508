#pragma once
// Adds the item's value to one ability's run value.

#include "items/EAbility.h"
#include "items/ItemBase.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class AbilityRaiseItem : public ItemBase, public IItemSkill, public IItemSustenance {
public:
    EAbility TargetAbility = EAbility::TIMELIMIT;
    void Use() override;
};

}  // namespace Quorvel
