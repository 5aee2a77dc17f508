#pragma once
// Per-frame callbacks and interval timers owned by a component (or by nobody).
// A subscription ends when its owner is destroyed or its handle is disposed.

#include <cstdint>

#include "platform/core/Routine.h"

namespace Quorvel::Engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::uint64_t id) : id(id) {}
    std::uint64_t Id() const { return id; }
    bool IsEmpty() const { return id == 0; }
    /// Ends the subscription; safe to call twice and from inside its own callback.
    void Dispose();

private:
    std::uint64_t id = 0;
};

}  // namespace Quorvel::Engine
