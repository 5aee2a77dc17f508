#pragma once
// Base of everything a Ref<T> can point at (game objects and components).
// Each live object holds a slot in a process-wide handle table; destroying the
// object bumps the slot's generation, so every Ref to it reads null from then on.

#include <cstdint>

namespace Quorvel::Engine {

struct ObjectHandle {
    std::uint32_t index = 0;  // 0 is never a valid slot
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return handle; }

    /// The live object for a handle, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);
    static bool IsAlive(ObjectHandle handle) { return Resolve(handle) != nullptr; }

private:
    ObjectHandle handle;
};

}  // namespace Quorvel::Engine
