#pragma once
// How the play controller reaches the equipped item: spawning the item's
// template, its Init, and running its `Use` for a trigger when the item
// carries that trigger's marker. ItemDispatchRunItems offers them to the run
// controller.

#include "items/EItemInvoke.h"
#include "types/EItem.h"

namespace Quorvel::Engine {
class GameObject;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

class ItemBase;

/// The item component of an item's object (on it or below it); null when it has none.
ItemBase* ItemOf(Engine::GameObject& object);
/// True when `item` carries the marker of `invoke` (and so has a `Use`).
bool ItemHasCapability(const ItemBase& item, EItemInvoke invoke);
/// Runs the item's `Use` when it has the capability; otherwise nothing.
void RunItemSkill(ItemBase& item, EItemInvoke invoke);
/// The item's ItemTemplate (from its balance data) spawned under `holder`, with a part-hit
/// counter beside it; null (with an error) when the item has no data or no such template.
Engine::GameObject* SpawnItem(EItem item, Engine::Transform* holder);

}  // namespace Quorvel
