#pragma once
// What HyperManager keeps for the life of the Runtime (EquippedItem, ListItemRows): a part of the GameState,
// installed with its layer's parts and read through HyperManager::State().

#include <utility>
#include <vector>

#include "progression/ItemSlotRow.h"
#include "state/GamePart.h"
#include "types/EItem.h"

namespace Quorvel {

struct HyperManagerState : GamePart {
    /// (equipped, item): the screen's view of the equipped item.
    std::pair<bool, EItem> EquippedItem{false, EItem::CLOCK};
    std::vector<ItemSlotRow> ListItemRows;
};

}  // namespace Quorvel
