/*
 * Keeps one table of slots that turns an index and generation back into a live pointer.
 * Construction claims a slot, destruction empties it and makes it reusable, and lookups compare
 * generations to tell old handles from new.
 */
#include "platform/core/Object.h"

#include <vector>

namespace Quorvel::Engine {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is reserved so that a default ObjectHandle never resolves.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeList;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}
}  // namespace

Object::Object() {
    HandleTable& t = Table();
    std::uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = this;
    handle = {index, t.slots[index].generation};
}

Object::~Object() {
    HandleTable& t = Table();
    Slot& slot = t.slots[handle.index];
    slot.object = nullptr;
    // Makes old handles stale before reuse: {3, 1} no longer matches once the next object in slot
    // 3 gets {3, 2}.
    ++slot.generation;
    t.freeList.push_back(handle.index);
}

Object* Object::Resolve(ObjectHandle h) {
    if (h.index == 0) return nullptr;
    HandleTable& t = Table();
    if (h.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[h.index];
    return slot.generation == h.generation ? slot.object : nullptr;
}

}  // namespace Quorvel::Engine
