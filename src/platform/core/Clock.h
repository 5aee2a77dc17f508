#pragma once
// Frame clocks. The Runtime reads Now() once per frame. A RealClock follows the
// machine's monotonic clock; a VirtualClock advances by exactly one step
// (1/60 s by default) at every frame, so tests and the bot are deterministic
// and real-time waits follow it.

#include <chrono>

namespace Quorvel::Engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    /// Seconds since an arbitrary origin.
    virtual double Now() const = 0;
    /// Called by the Runtime at the start of every frame.
    virtual void BeginFrame() {}
    virtual bool IsVirtual() const = 0;
};

class RealClock final : public FrameClock {
public:
    RealClock() : origin(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
    }
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point origin;
};

class VirtualClock final : public FrameClock {
public:
    explicit VirtualClock(double step = 1.0 / 60.0) : step(step) {}
    double Now() const override { return now; }
    void BeginFrame() override { now += step; }
    bool IsVirtual() const override { return true; }
    double Step() const { return step; }
    void SetStep(double s) { step = s; }
    /// Moves time forward outside the frame rhythm (a simulated stall).
    void Advance(double seconds) { now += seconds; }

private:
    double step;
    double now = 0.0;
};

}  // namespace Quorvel::Engine
