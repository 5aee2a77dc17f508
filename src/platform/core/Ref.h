#pragma once
// Ref<T>: a weak, generation-checked handle to a GameObject or Component.
// It reads null once the target has been destroyed. Get() returns a raw
// pointer that is valid only for the current call; never store it.

#include <type_traits>

#include "platform/core/Object.h"

namespace Quorvel::Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle = static_cast<const Object*>(target)->Handle();
    }
    Ref(T& target) : handle(static_cast<const Object&>(target).Handle()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : handle(other.RawHandle()) {}

    /// The target, or nullptr once it is destroyed.
    T* Get() const { return static_cast<T*>(static_cast<Object*>(Object::Resolve(handle))); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { handle = {}; }

    /// Downcast; null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    ObjectHandle RawHandle() const { return handle; }
    bool operator==(const Ref& o) const { return handle == o.handle; }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    ObjectHandle handle;
};

}  // namespace Quorvel::Engine
