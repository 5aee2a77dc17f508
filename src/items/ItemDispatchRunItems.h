#pragma once
// The run controller's equipped item, served by the item dispatch: the item's
// template is spawned from its balance data, and an item acts at the triggers
// whose markers it carries.

#include "play/IRunItems.h"

namespace Quorvel {

class ItemDispatchRunItems final : public IRunItems {
public:
    Engine::GameObject* SpawnItem(EItem item, Engine::Transform* holder) override;
    void InitItem(Engine::GameObject& item) override;
    bool HasCapability(Engine::GameObject& item, EItemInvoke invoke) override;
    void RunSkill(Engine::GameObject& item, EItemInvoke invoke) override;
};

}  // namespace Quorvel
