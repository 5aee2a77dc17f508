#pragma once
// The item of the upgrade screen's slot whose level-up button was pressed.
// The upgrade screen installs it while it lives; this base knows no slot, so
// the press does nothing.

#include <optional>

#include "platform/core/Ref.h"
#include "types/EItem.h"

namespace Quorvel {

class ItemSlotElement;

class IUpgradeSlots {
public:
    virtual ~IUpgradeSlots() = default;
    virtual std::optional<EItem> ItemOfSlot(const Engine::Ref<ItemSlotElement>& /*slot*/) { return std::nullopt; }
};

}  // namespace Quorvel
