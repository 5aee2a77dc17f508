/*
 * Runs coroutines as entries in one table and resumes them when their waits come due. Start runs a
 * routine to its first wait or its end; a co_await inside it lands in BeginWait or StartChild,
 * which record the condition in the entry. Three passes (fixed step, after Update, end of frame)
 * test those conditions against the shared time state. Ended entries are only marked done, and
 * Collect frees them once no pass or start is active, so references held further up the call stack
 * stay valid.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Quorvel::Engine {

// ---- awaiters -------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    // The exception is swallowed here, so the coroutine goes on to its final suspend point and
    // counts as finished; a waiting parent continues as after a normal end.
    Log::Error("Routine", "a routine ended with an exception");
}

bool Routine::await_suspend(Handle parent) {
    RoutineEntry* entry = parent.promise().entry;
    assert(entry && "co_await Routine: only routines started through StartRoutine can await others");
    // A child that finishes at once lets the parent continue without suspending.
    return entry->scheduler->StartChild(*entry, Release());
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineEntry* entry = h.promise().entry;
    assert(entry && "co_await Wait: only routines started through StartRoutine can wait");
    entry->scheduler->BeginWait(*entry, *this);
}

bool RoutineHandle::IsRunning() const {
    Runtime* rt = Runtime::CurrentOrNull();
    return id != 0 && rt && rt->Routines().IsRunning(id);
}

// ---- scheduler ------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineEntry& RoutineScheduler::Create(Routine::Handle handle, ObjectHandle owner) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->scheduler = this;
    entry->id = nextId++;
    entry->handle = handle;
    entry->owner = owner;
    // Must be set before the first resume, since the awaiters find their scheduler through this
    // pointer. The entry lives on the heap, so the pointer survives growth of the entries vector.
    handle.promise().entry = entry.get();
    RoutineEntry& ref = *entry;
    byId[ref.id] = &ref;
    entries.push_back(std::move(entry));
    return ref;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object* owner) {
    if (!routine.IsValid()) return {};
    RoutineEntry& entry = Create(routine.Release(), owner ? owner->Handle() : ObjectHandle{});
    // Copied now because Collect may free the entry. A routine that ended without waiting yields
    // an empty handle.
    const std::uint64_t id = entry.id;
    // Holds back Collect in nested Start or Stop calls made by the routine while its entry is in
    // use.
    ++passDepth;
    Resume(entry);
    --passDepth;
    Collect();
    return IsRunning(id) ? RoutineHandle(id) : RoutineHandle();
}

bool RoutineScheduler::StartChild(RoutineEntry& parent, Routine::Handle child) {
    // The child inherits the owner, so stopping everything of that owner reaches it too.
    RoutineEntry& entry = Create(child, parent.owner);
    entry.parentId = parent.id;
    parent.kind = WaitKind::Child;
    parent.childId = entry.id;
    parent.suspendPass = pass;
    Resume(entry);
    // True leaves the parent suspended until AfterResume of the child wakes it.
    if (!entry.done) return true;
    parent.kind = WaitKind::None;
    parent.childId = 0;
    return false;
}

void RoutineScheduler::BeginWait(RoutineEntry& entry, const WaitAwaiter& wait) {
    entry.kind = wait.kind;
    entry.suspendPass = pass;
    switch (wait.kind) {
        case WaitKind::GameSeconds:
            entry.until = time.gameTime + wait.seconds;
            break;
        case WaitKind::RealSeconds:
            entry.until = time.realtime + wait.seconds;
            break;
        case WaitKind::Frames:
            // A wait of 1 frame begun in frame 10 is due from frame 11.
            entry.targetFrame = time.frameCount + static_cast<std::uint64_t>(wait.frames);
            break;
        case WaitKind::Until:
            entry.predicate = wait.predicate;
            break;
        default:
            break;
    }
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    if (entry.done) return;
    // The old wait is cleared before resuming because the routine may write its next wait into
    // this same entry; clearing afterwards would erase it.
    entry.kind = WaitKind::None;
    entry.predicate = nullptr;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    AfterResume(entry);
}

void RoutineScheduler::AfterResume(RoutineEntry& entry) {
    if (entry.done) {
        // Stopped while it was running: the frame can go now that it has suspended.
        if (entry.handle) {
            entry.handle.destroy();
            entry.handle = {};
        }
        return;
    }
    if (!entry.handle.done()) return;
    entry.done = true;
    entry.handle.destroy();
    entry.handle = {};
    if (RoutineEntry* parent = Find(entry.parentId); parent && !parent->done && parent->childId == entry.id) {
        // A parent that is still running started this child and continues by itself.
        if (!parent->running) {
            // The child's end resumes the parent directly, in the same pass. No pass condition
            // matches WaitKind::Child, so the parent depends on this call.
            parent->childId = 0;
            Resume(*parent);
        }
    }
}

void RoutineScheduler::Kill(RoutineEntry& entry) {
    if (entry.done) return;
    // Marked before any frame is destroyed: destructors of the routine's locals may call back into
    // Stop, and the check above then returns at once.
    entry.done = true;
    if (RoutineEntry* child = Find(entry.childId)) Kill(*child);
    // A running coroutine must not be destroyed, so its frame is left for AfterResume to free at
    // the next suspension.
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (RoutineEntry* e = Find(id)) Kill(*e);
    Collect();
}

void RoutineScheduler::StopAllOwnedBy(ObjectHandle owner) {
    // Index 0 marks routines without an owner; they are not stopped as a group here.
    if (owner.index == 0) return;
    // Walks by index because destroying a frame can run code that starts routines and grows the
    // vector.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->owner == owner) Kill(*entries[i]);
    }
    Collect();
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < entries.size(); ++i) Kill(*entries[i]);
    Collect();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    RoutineEntry* e = Find(id);
    // Done entries can stay in the table until Collect runs, so being found is not enough.
    return e && !e->done;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->done; }));
}

RoutineEntry* RoutineScheduler::Find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

void RoutineScheduler::ResumeWhere(bool (*ready)(const RoutineEntry&, const TimeState&)) {
    const std::uint64_t thisPass = ++pass;
    ++passDepth;
    // Fixed up front, so routines started during this pass are not visited by it. Nothing is
    // removed meanwhile, because passDepth blocks Collect.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries[i];
        // A wait begun in pass 7 is stamped 7 and first considered in pass 8.
        if (e.done || e.running || e.suspendPass >= thisPass) continue;
        // Routines of a destroyed owner are stopped here without being resumed, so their code does
        // not run on against a dead object.
        if (e.owner.index != 0 && !Object::IsAlive(e.owner)) {
            Kill(e);
            continue;
        }
        if (ready(e, time)) Resume(e);
    }
    --passDepth;
    Collect();
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineEntry& e, const TimeState&) { return e.kind == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    ResumeWhere([](const RoutineEntry& e, const TimeState& t) {
        // A small tolerance absorbs the rounding of summed frame deltas.
        constexpr double epsilon = 1e-6;
        switch (e.kind) {
            case WaitKind::GameSeconds:
                return t.gameTime + epsilon >= e.until;
            case WaitKind::RealSeconds:
                return t.realtime + epsilon >= e.until;
            case WaitKind::Frames:
                return t.frameCount >= e.targetFrame;
            case WaitKind::Until:
                return e.predicate && e.predicate();
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineEntry& e, const TimeState&) { return e.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Collect() {
    if (passDepth > 0) return;
    auto it = std::remove_if(entries.begin(), entries.end(), [&](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->done || e->running) return false;
        // byId holds raw pointers, so the id has to go together with the entry that is about to be
        // freed.
        byId.erase(e->id);
        return true;
    });
    entries.erase(it, entries.end());
}

}  // namespace Quorvel::Engine
