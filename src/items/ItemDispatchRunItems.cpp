/*
 * Forwards the run controller's calls to the item dispatch. The calls that take an item object
 * look up its component anew, and do nothing or answer false when there is none.
 */
#include "items/ItemDispatchRunItems.h"

#include "items/ItemBase.h"
#include "items/ItemDispatch.h"

namespace Quorvel {

Engine::GameObject* ItemDispatchRunItems::SpawnItem(EItem item, Engine::Transform* holder) {
    // Qualified, because the bare name would find this member and recurse.
    return Quorvel::SpawnItem(item, holder);
}

void ItemDispatchRunItems::InitItem(Engine::GameObject& object) {
    if (ItemBase* item = ItemOf(object)) item->Init();
}

bool ItemDispatchRunItems::HasCapability(Engine::GameObject& object, EItemInvoke invoke) {
    const ItemBase* item = ItemOf(object);
    return item && ItemHasCapability(*item, invoke);
}

void ItemDispatchRunItems::RunSkill(Engine::GameObject& object, EItemInvoke invoke) {
    if (ItemBase* item = ItemOf(object)) RunItemSkill(*item, invoke);
}

}  // namespace Quorvel
