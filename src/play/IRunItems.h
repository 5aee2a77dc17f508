#pragma once
// The equipped item as the run controller sees it: an object it spawns at run
// set-up, initialises, and asks to act at each trigger. The items implement it;
// this base is the answer without items: nothing spawns and nothing acts.

#include "items/EItemInvoke.h"
#include "types/EItem.h"

namespace Quorvel::Engine {
class GameObject;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

class IRunItems {
public:
    virtual ~IRunItems() = default;
    /// The item's object under `holder`; null when it cannot be made.
    virtual Engine::GameObject* SpawnItem(EItem /*item*/, Engine::Transform* /*holder*/) { return nullptr; }
    virtual void InitItem(Engine::GameObject& /*item*/) {}
    /// Whether the item acts at this trigger.
    virtual bool HasCapability(Engine::GameObject& /*item*/, EItemInvoke /*invoke*/) { return false; }
    virtual void RunSkill(Engine::GameObject& /*item*/, EItemInvoke /*invoke*/) {}
};

}  // namespace Quorvel
