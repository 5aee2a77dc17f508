/*
 * Provides the two stages a service step is built from: a timeline that runs delayed actions, and
 * a mutex-guarded queue that carries callbacks to the draining thread.
 */
#include "platform/services/PlatformCallbackQueue.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace Quorvel::Engine {

void PlatformCallbackQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(callback));
}

void PlatformCallbackQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Swapping the batch out lets callbacks run with the mutex released, so a callback can
        // Post without deadlocking.
        batch.swap(pending);
    }
    for (auto& callback : batch) callback();
}

bool PlatformCallbackQueue::Empty() const {
    std::lock_guard lock(mutex);
    return pending.empty();
}

void ServiceTimeline::After(double seconds, std::function<void()> action) {
    // A negative delay counts as zero, making the action due immediately.
    scheduled.push_back({Now() + std::max(0.0, seconds), nextOrder++, std::move(action)});
}

void ServiceTimeline::RunDue() {
    // Tolerance so N frames of 1/60 s reach N/60 s despite clock rounding.
    constexpr double kTolerance = 1e-6;
    for (;;) {
        const double now = Now();
        auto next = scheduled.end();
        for (auto it = scheduled.begin(); it != scheduled.end(); ++it) {
            if (it->due <= now + kTolerance &&
                (next == scheduled.end() || it->due < next->due || (it->due == next->due && it->order < next->order))) {
                next = it;
            }
        }
        if (next == scheduled.end()) return;
        // The action is moved out and its entry erased before the call, because it may call After,
        // which can reallocate the vector and invalidate the iterator.
        std::function<void()> action = std::move(next->action);
        scheduled.erase(next);
        action();
    }
}

double ServiceFrameClock() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->GetTime().realtime : 0.0;
}

}  // namespace Quorvel::Engine
