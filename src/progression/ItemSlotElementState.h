#pragma once
// What ItemSlotElement keeps for the life of the Runtime (SelectedItemSlot): a part of the GameState,
// installed with its layer's parts and read through ItemSlotElement::State().

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "state/GamePart.h"
#include "types/EItem.h"

#include <string>

namespace Quorvel {

class ItemSlotElement;

struct ItemSlotElementState : GamePart {
    Engine::Ref<ItemSlotElement> SelectedItemSlot;
};

}  // namespace Quorvel
