#pragma once
// How service notifications reach the main thread. A platform SDK calls back on
// threads of its own; those callbacks only Post here, and the service's
// per-frame Step runs them on the main thread in the order they were posted.
//
// The fakes also use the timeline below: actions scheduled on the frame clock
// stand in for the platform's own work (a load that takes a second) and post
// their notifications when they fall due, as a platform thread would.

#include <functional>
#include <mutex>
#include <vector>

namespace Quorvel::Engine {

class PlatformCallbackQueue {
public:
    /// Safe from any thread.
    void Post(std::function<void()> callback);
    /// Main thread only. Runs what was posted before the call; callbacks posted
    /// while draining wait for the next Drain.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

/// Delayed actions on a clock (seconds). Main thread only.
class ServiceTimeline {
public:
    using ClockFunction = std::function<double()>;
    explicit ServiceTimeline(ClockFunction clock) : clock(std::move(clock)) {}

    void After(double seconds, std::function<void()> action);
    /// Runs every action that is due, earliest first (ties in scheduling order);
    /// actions may schedule more.
    void RunDue();
    double Now() const { return clock(); }

private:
    struct Scheduled {
        double due;
        unsigned long long order;
        std::function<void()> action;
    };
    ClockFunction clock;
    std::vector<Scheduled> scheduled;
    unsigned long long nextOrder = 0;
};

/// The Runtime's frame clock in seconds; 0 when no Runtime exists.
double ServiceFrameClock();

}  // namespace Quorvel::Engine
