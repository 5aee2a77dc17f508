/*
 * Creates the equipped item's play object and decides which trigger moments may run its skill.
 * SpawnItem builds the object from the item's balance data and accepts it only if it holds an
 * ItemBase. For a trigger, RunItemSkill asks ItemHasCapability, which checks the item's marker
 * interfaces, and then calls Use.
 */
#include "items/ItemDispatch.h"

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "items/ItemBase.h"
#include "items/ItemCapabilities.h"
#include "items/ItemTriggerCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

// ItemBase does not derive from the markers, so only a runtime cast on the concrete item can find
// them. The pointer form gives null when the marker is absent.
template <class Marker>
bool Has(const ItemBase& item) {
    return dynamic_cast<const Marker*>(&item) != nullptr;
}

}  // namespace

ItemBase* ItemOf(Engine::GameObject& object) {
    return object.GetComponentInChildren<ItemBase>(true);
}

bool ItemHasCapability(const ItemBase& item, EItemInvoke invoke) {
    // A marker alone is not enough, since Use comes from IItemSkill. HeartItem, for example, has
    // the skill and the markers for OnStartGame and OnFallDown, so it passes for those two and
    // fails for OnHitCore.
    if (!Has<IItemSkill>(item)) return false;
    switch (invoke) {
        case EItemInvoke::OnStartGame:
            return Has<IItemSustenance>(item);
        case EItemInvoke::OnStartStage:
            return Has<IItemOnStartStage>(item);
        case EItemInvoke::OnFallDown:
            return Has<IItemOnDeath>(item);
        case EItemInvoke::OnBoundGimmick:
            return Has<IItemBoundGimmick>(item);
        case EItemInvoke::OnFlipperPush:
            return Has<IItemByFlipperPush>(item);
        case EItemInvoke::OnHitWeakpoint:
            return Has<IItemOnHitWeakpoint>(item);
        case EItemInvoke::OnHit3Parts:
            return Has<IItemOnAttackThreeTimes>(item);
        case EItemInvoke::OnHit5Parts:
            return Has<IItemOnAttackFiveTimes>(item);
        case EItemInvoke::OnHitCore:
            return Has<IItemOnAttackCore>(item);
        case EItemInvoke::OnHitByHyperShot:
            return Has<IItemOnAttackByHyperShot>(item);
        case EItemInvoke::OnBallFirstSpawn:
            return Has<IItemOnBallFirstSpawn>(item);
    }
    return false;
}

void RunItemSkill(ItemBase& item, EItemInvoke invoke) {
    if (!ItemHasCapability(item, invoke)) return;
    // The reference cast would throw on an item without IItemSkill; the capability check above
    // rules that out.
    dynamic_cast<IItemSkill&>(item).Use();
}

// Returns null when the data, the instance or its item component is missing, so callers must check
// the result.
Engine::GameObject* SpawnItem(EItem item, Engine::Transform* holder) {
    const ItemDataParent* data = Library::Has<ItemDataLibrary>() ? Library::ItemData().Get(item) : nullptr;
    if (!data) {
        Engine::Log::Error("Items", "item {} has no balance data, so no play object", EnumName(item));
        return nullptr;
    }
    Engine::GameObject* spawned = Engine::Instantiate(data->ItemTemplate, holder);
    if (!spawned) return nullptr;
    if (!ItemOf(*spawned)) {
        Engine::Log::Error("Items", "item template '{}' of {} has no item component", data->ItemTemplate,
                           EnumName(item));
        // The rejected instance is already under the holder and would otherwise remain there.
        spawned->Destroy();
        return nullptr;
    }
    spawned->AddComponent<ItemTriggerCounter>();
    return spawned;
}

}  // namespace Quorvel
