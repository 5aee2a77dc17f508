#pragma once
// One row of the upgrade screen's item grid: the item, its place and its slot.

#include "platform/core/Ref.h"
#include "types/EItem.h"

namespace Quorvel {

class ItemSlotElement;

struct ItemSlotRow {
    EItem Item = EItem::CLOCK;
    int Index = 0;
    Engine::Ref<ItemSlotElement> Slot;
};

}  // namespace Quorvel
