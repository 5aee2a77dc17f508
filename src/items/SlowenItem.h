#pragma once
// Stronger slow motion in the catch zone: the item's value mapped from
// [fromMinValue, fromMaxValue] onto [toMinValue, toMaxValue].

#include "items/ItemBase.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class SlowenItem : public ItemBase, public IItemSkill, public IItemSustenance {
public:
    float fromMinValue = 0.2f;
    float fromMaxValue = 0.6f;
    float toMinValue = 0.1f;
    float toMaxValue = 0.3f;

    SlowenItem() { Item = EItem::SLOWEN; }
    void Use() override;
    /// The extra slow-down for item value `v`.
    float AdditionalSlowen(float v) const;
};

}  // namespace Quorvel
