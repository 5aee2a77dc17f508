/*
 * Stores callbacks in one list and runs those of a given phase on request. Disposing only marks an
 * entry; the outermost Run erases marked entries when it finishes, so indices stay valid while
 * callbacks run, even nested ones. Interval entries share the list and belong to the Update phase.
 */
#include "platform/core/SubscriptionList.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Subscription.h"
#include "platform/core/Time.h"

namespace Quorvel::Engine {

void Subscription::Dispose() {
    if (id == 0) return;
    // The id is cleared below even when no Runtime exists any more.
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->Subscriptions().Dispose(id);
    id = 0;
}

double SubscriptionList::Now(TimeKind kind) const {
    return kind == TimeKind::Game ? time.gameTime : time.realtime;
}

std::uint64_t SubscriptionList::AddEveryFrame(const Object* owner, Phase phase, std::function<void()> fn) {
    Entry e;
    e.id = nextId++;
    e.owner = owner ? owner->Handle() : ObjectHandle{};
    e.owned = owner != nullptr;
    e.phase = phase;
    e.fn = std::move(fn);
    entries.push_back(std::move(e));
    return entries.back().id;
}

std::uint64_t SubscriptionList::AddInterval(const Object* owner, double period, TimeKind kind,
                                            std::function<void()> fn) {
    Entry e;
    e.id = nextId++;
    e.owner = owner ? owner->Handle() : ObjectHandle{};
    e.owned = owner != nullptr;
    e.phase = Phase::Update;
    e.interval = true;
    // The lower bound keeps a zero or negative period from stopping the due time from advancing.
    e.period = std::max(period, 1e-4);
    e.kind = kind;
    e.next = Now(kind) + e.period;
    e.fn = std::move(fn);
    entries.push_back(std::move(e));
    return entries.back().id;
}

void SubscriptionList::Dispose(std::uint64_t id) {
    for (Entry& e : entries) {
        if (e.id == id) e.disposed = true;
    }
}

void SubscriptionList::DisposeOwnedBy(ObjectHandle owner) {
    for (Entry& e : entries) {
        if (e.owned && e.owner == owner) e.disposed = true;
    }
}

std::size_t SubscriptionList::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.disposed; }));
}

void SubscriptionList::Run(Phase phase) {
    ++depth;
    // The count is taken once, so entries added by callbacks wait for a later pass.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Index access: callbacks may add entries (which reallocates) or dispose any.
        if (entries[i].disposed || entries[i].phase != phase) continue;
        // Catches owners that died without DisposeOwnedBy being called; entries without an owner
        // skip this test.
        if (entries[i].owned && !Object::IsAlive(entries[i].owner)) {
            entries[i].disposed = true;
            continue;
        }
        if (entries[i].interval) {
            const double now = Now(entries[i].kind);
            // The tolerance absorbs rounding in summed periods, so a timer due at 1.0 fires at
            // 0.9999995.
            if (now + 1e-6 < entries[i].next) continue;
            // Stepping from the due time, not from now, avoids drift. With period 1 and due time
            // 5.0, running at 5.3 gives 6.0; running at 8.2 also gives 6.0, which is past, so the
            // next line moves it to 9.2.
            entries[i].next += entries[i].period;
            // After a long stall, fire once and move on rather than firing a burst.
            if (entries[i].next + 1e-6 <= now) entries[i].next = now + entries[i].period;
        }
        std::function<void()> fn = entries[i].fn;  // the entry may move while fn runs
        fn();
    }
    --depth;
    if (depth == 0) std::erase_if(entries, [](const Entry& e) { return e.disposed; });
}

}  // namespace Quorvel::Engine
