#pragma once
// Event<Args...>: an ordered list of handlers raised synchronously.
//
// - Handlers run in registration order; a handler may raise further events,
//   which complete first (depth-first).
// - A handler registered with an owner object (a Component or GameObject) is
//   dropped once that owner is destroyed and is never called after it.
// - RemoveListener(owner, &Class::Method) removes by that identity.
// - Handlers added during a raise run from the next raise on; handlers removed
//   during a raise are not called again, not even later in that raise.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace Quorvel::Engine {

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// A member function of an owner; owners that are engine Objects are tracked.
    template <class C, class... Ps>
    void AddListener(C* owner, void (C::*method)(Ps...)) {
        Entry e;
        SetOwner(e, owner);
        e.identity = owner;
        e.method = MethodKey(method);
        e.fn = std::make_unique<Callback>([owner, method](Args... args) { (owner->*method)(args...); });
        handlers.push_back(std::move(e));
    }
    /// A free (stateless) function.
    void AddListener(void (*fn)(Args...)) {
        Entry e;
        e.free = fn;
        e.fn = std::make_unique<Callback>(fn);
        handlers.push_back(std::move(e));
    }
    /// Any callable, dropped when `owner` is destroyed or by RemoveListeners(owner).
    void AddListener(const Object* owner, Callback fn) {
        Entry e;
        SetOwner(e, owner);
        e.identity = owner;
        e.fn = std::make_unique<Callback>(std::move(fn));
        handlers.push_back(std::move(e));
    }

    template <class C, class... Ps>
    void RemoveListener(C* owner, void (C::*method)(Ps...)) {
        const MethodBytes key = MethodKey(method);
        for (Entry& e : handlers) {
            if (!e.removed && e.identity == static_cast<const void*>(owner) && e.method == key) {
                e.removed = true;
                break;
            }
        }
        Compact();
    }
    void RemoveListener(void (*fn)(Args...)) {
        for (Entry& e : handlers) {
            if (!e.removed && e.free == fn) {
                e.removed = true;
                break;
            }
        }
        Compact();
    }
    /// Removes every handler registered for `owner`.
    void RemoveListeners(const void* owner) {
        for (Entry& e : handlers) {
            if (e.identity == owner) e.removed = true;
        }
        Compact();
    }

    void Invoke(Args... args) {
        ++depth;
        const std::size_t count = handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers[i].removed) continue;
            if (handlers[i].tracked && !Object::IsAlive(handlers[i].owner)) {
                handlers[i].removed = true;
                continue;
            }
            // The list may grow (and move) while the handler runs; the callable itself stays where it is,
            // and a handler removed meanwhile is only erased once no raise is running.
            Callback& fn = *handlers[i].fn;
            fn(args...);
        }
        --depth;
        Compact();
    }

    /// Live handlers (owners already destroyed are not counted).
    int ListenerCount() const {
        return static_cast<int>(std::count_if(handlers.begin(), handlers.end(), [](const Entry& e) {
            return !e.removed && (!e.tracked || Object::IsAlive(e.owner));
        }));
    }

    /// This event's raise as a plain callback (for completion callbacks).
    Callback AsCallback() {
        return [this](Args... args) { Invoke(args...); };
    }

private:
    struct MethodBytes {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const MethodBytes& o) const { return std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0; }
    };
    template <class M>
    static MethodBytes MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes::bytes), "member function pointer too large");
        MethodBytes k;
        std::memcpy(k.bytes, &method, sizeof(M));
        return k;
    }
    struct Entry {
        /// On the heap, so raising an event neither copies it (a member handler does not fit in a
        /// std::function's own storage) nor loses it when the list moves.
        std::unique_ptr<Callback> fn;
        const void* identity = nullptr;
        MethodBytes method;
        void (*free)(Args...) = nullptr;
        ObjectHandle owner;
        bool tracked = false;
        bool removed = false;
    };
    template <class C>
    static void SetOwner(Entry& e, C* owner) {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<C>>) {
            if (owner) {
                e.owner = static_cast<const Object*>(owner)->Handle();
                e.tracked = true;
            }
        }
    }
    void Compact() {
        if (depth == 0) std::erase_if(handlers, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> handlers;
    int depth = 0;
};

}  // namespace Quorvel::Engine
