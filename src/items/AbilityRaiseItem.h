#pragma once
// Adds the item's value to one ability's run value.

#include "items/ItemBase.h"
#include "items/ItemCapabilities.h"
#include "types/EAbility.h"

namespace Quorvel {

class AbilityRaiseItem : public ItemBase, public IItemSkill, public IItemSustenance {
public:
    EAbility TargetAbility = EAbility::TIMELIMIT;
    void Use() override;
};

}  // namespace Quorvel
