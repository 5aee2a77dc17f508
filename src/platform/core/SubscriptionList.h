/*
 * Declares one store for two kinds of callback: those run in a frame phase and those run on a
 * timer. Both live in the same vector of Entry records, where the interval flag tells them apart.
 * Callers hold only a numeric id, or name an owner to drop its callbacks together.
 */
#pragma once
// The per-frame callbacks and interval timers of one Runtime.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Quorvel::Engine {

struct TimeState;

class SubscriptionList {
public:
    enum class Phase { Update, LateUpdate };

    explicit SubscriptionList(const TimeState& time) : time(time) {}

    std::uint64_t AddEveryFrame(const Object* owner, Phase phase, std::function<void()> fn);
    /// First call `period` seconds from now, then every `period` seconds.
    std::uint64_t AddInterval(const Object* owner, double period, TimeKind kind, std::function<void()> fn);
    void Dispose(std::uint64_t id);
    void DisposeOwnedBy(ObjectHandle owner);
    std::size_t Count() const;

    void Run(Phase phase);

private:
    struct Entry {
        std::uint64_t id = 0;
        ObjectHandle owner;
        bool owned = false;
        Phase phase = Phase::Update;
        bool interval = false;
        double period = 0.0;
        double next = 0.0;
        TimeKind kind = TimeKind::Game;
        std::function<void()> fn;
        bool disposed = false;
    };
    double Now(TimeKind kind) const;

    // Held by reference, so the TimeState must outlive this list.
    const TimeState& time;
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    int depth = 0;
};

}  // namespace Quorvel::Engine
