/*
 * Sends the item's value at the player's level to the ability-raise event, or nothing when there
 * is no value.
 */
#include "items/AbilityRaiseItem.h"

#include <variant>

#include "events/GameEvents.h"
#include "events/QVEvent.h"

namespace Quorvel {

void AbilityRaiseItem::Use() {
    const std::optional<DataValue> value = ValueAtPlayerLevel(Item);
    if (!value) return;
    // Wraps whichever alternative the variant holds in the event's value type.
    const AbilityValue raised = std::visit([](auto v) { return AbilityValue(v); }, *value);
    Events().QV.OnRaiseAbilityValue.Invoke(TargetAbility, raised);
}

}  // namespace Quorvel
