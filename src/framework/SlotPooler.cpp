/*
 * Grows a list of slots to the requested size and hides them all, ready for Get to show them one
 * by one.
 */
#include "framework/SlotPooler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void SlotPooler::Prepare(int count) {
    // Slots destroyed from outside (their parent went away) are forgotten first.
    std::erase_if(ListObject, [](const Engine::Ref<Engine::GameObject>& r) { return r.IsNull(); });
    Engine::GameObject* parent = Parent ? Parent.Get() : &Owner();
    // Only the shortfall is built: with 3 live slots, a count of 5 adds 2 and a count of 2 adds
    // none.
    while (static_cast<int>(ListObject.size()) < count) {
        Engine::GameObject* slot = Engine::InstantiateLocal(Template, &parent->GetTransform());
        if (!slot) {
            Engine::Log::Error("UI", "slot pooler on '{}': cannot build slot template '{}'", Owner().Name(), Template);
            // The list did not grow, so without this break a bad template would loop forever.
            break;
        }
        ListObject.emplace_back(slot);
    }
    for (const auto& slot : ListObject) {
        if (slot) slot->SetActive(false);
    }
}

}  // namespace Quorvel
