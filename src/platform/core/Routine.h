#pragma once
// Timed sequences as C++20 coroutines.
//
//   Routine Warp(float delay) {            // parameters by value: they live in the frame
//       co_await Wait::Seconds(delay);      // game time (scaled)
//       co_await Wait::RealSeconds(1.0);    // real time (unscaled)
//       co_await Wait::NextFrame();         // next frame, after Update
//       co_await Wait::Until([&] { return ready; });
//       co_await OtherRoutine();            // runs a nested routine to its end
//   }
//   handle = StartRoutine(Warp(0.2f));     // from a Component: the component owns it
//
// A routine runs synchronously up to its first wait when started. Never start a
// capturing lambda coroutine as a temporary: its captures die before it resumes.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Quorvel::Engine {

struct RoutineEntry;

enum class TimeKind { Game, Real };

/// Identifies a running routine; empty once the routine has stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}
    std::uint64_t Id() const { return id; }
    bool IsEmpty() const { return id == 0; }
    /// True while the routine has not finished or been stopped.
    bool IsRunning() const;
    void Reset() { id = 0; }

private:
    std::uint64_t id = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;  // set by the scheduler when the routine starts

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    /// Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a Routine runs it as a child of the awaiting routine.
    bool await_ready() const noexcept { return !handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

enum class WaitKind { None, GameSeconds, RealSeconds, Frames, FixedStep, EndOfFrame, Until, Child };

/// An awaitable wait condition; build one through the Wait factory below.
struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    int frames = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

namespace Wait {
inline WaitAwaiter Seconds(double s) {
    return {WaitKind::GameSeconds, s, 0, {}};
}
inline WaitAwaiter RealSeconds(double s) {
    return {WaitKind::RealSeconds, s, 0, {}};
}
inline WaitAwaiter Frames(int n) {
    return {WaitKind::Frames, 0.0, n < 1 ? 1 : n, {}};
}
inline WaitAwaiter NextFrame() {
    return Frames(1);
}
inline WaitAwaiter FixedStep() {
    return {WaitKind::FixedStep, 0.0, 0, {}};
}
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0.0, 0, {}};
}
/// Tested once per frame, after Update.
inline WaitAwaiter Until(std::function<bool()> predicate) {
    return {WaitKind::Until, 0.0, 0, std::move(predicate)};
}
inline WaitAwaiter While(std::function<bool()> predicate) {
    return Until([p = std::move(predicate)] { return !p(); });
}
}  // namespace Wait

}  // namespace Quorvel::Engine
