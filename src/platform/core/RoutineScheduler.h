#pragma once
// Runs the routines of one Runtime. Routines are resumed at fixed points of
// the frame: after each physics step (FixedStep waits), after Update (time,
// frame and condition waits) and at the end of the frame (EndOfFrame waits).
// A wait never resumes in the same pass that began it.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Quorvel::Engine {

struct TimeState;
class RoutineScheduler;

struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Routine::Handle handle;
    ObjectHandle owner;  // the owning component; empty for an unowned routine
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::uint64_t targetFrame = 0;
    std::function<bool()> predicate;
    std::uint64_t suspendPass = 0;
    std::uint64_t parentId = 0;  // the routine awaiting this one
    std::uint64_t childId = 0;   // the routine this one awaits
    bool running = false;
    bool done = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine up to its first wait. `owner` may be null.
    RoutineHandle Start(Routine routine, const Object* owner);
    void Stop(std::uint64_t id);
    void StopAllOwnedBy(ObjectHandle owner);
    void StopAll();
    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const;

    void ResumeFixedStep();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    // Called by the awaiters.
    void BeginWait(RoutineEntry& entry, const WaitAwaiter& wait);
    /// Starts `child` for `parent`; false when the child finished at once.
    bool StartChild(RoutineEntry& parent, Routine::Handle child);

private:
    RoutineEntry* Find(std::uint64_t id) const;
    RoutineEntry& Create(Routine::Handle handle, ObjectHandle owner);
    void Resume(RoutineEntry& entry);
    /// After a resume returned: reap a finished or stopped routine, wake its parent.
    void AfterResume(RoutineEntry& entry);
    void Kill(RoutineEntry& entry);
    void ResumeWhere(bool (*ready)(const RoutineEntry&, const TimeState&));
    void Collect();

    const TimeState& time;
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    std::unordered_map<std::uint64_t, RoutineEntry*> byId;
    std::uint64_t nextId = 1;
    std::uint64_t pass = 1;
    int passDepth = 0;
};

}  // namespace Quorvel::Engine
