#pragma once
// A reusable list of UI slots built from one template: Prepare makes sure
// enough exist and hides them all; Get shows one and returns its component.
// Slots are never destroyed by the pooler; they belong to Parent.

#include <cassert>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class SlotPooler : public Engine::Component {
public:
    /// Template name of one slot.
    std::string Template;
    /// Where slots are placed; this component's own object when unset.
    Engine::Ref<Engine::GameObject> Parent;
    /// The slots made so far, in order.
    std::vector<Engine::Ref<Engine::GameObject>> ListObject;

    /// Spawns the missing slots up to `count`, then deactivates every slot
    /// (those beyond `count` stay, inactive).
    void Prepare(int count);

    /// Activates slot `index` and returns its component T (null if it has none).
    template <class T>
    T* Get(int index) {
        assert(index >= 0 && index < static_cast<int>(ListObject.size()) &&
               "SlotPooler::Get: index beyond the prepared slots");
        Engine::GameObject* slot = ListObject[static_cast<std::size_t>(index)].Get();
        if (!slot) return nullptr;
        slot->SetActive(true);
        return slot->GetComponentInChildren<T>(true);
    }

    int Count() const { return static_cast<int>(ListObject.size()); }
};

}  // namespace Quorvel
