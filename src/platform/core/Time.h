#pragma once
// Frame time of the running Runtime. Game time is scaled by TimeScale; the
// fixed (physics) step is BaseFixedStep x TimeScale, so a scale of 0 stops
// physics. Inside FixedUpdate, DeltaTime() returns the fixed step.

#include <cstdint>

namespace Quorvel::Engine {

struct TimeState {
    double gameTime = 0.0;      // scaled seconds since start
    double unscaledTime = 0.0;  // unscaled frame time since start
    double realtime = 0.0;      // clock seconds since start
    double fixedTime = 0.0;     // scaled seconds simulated by physics
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float baseFixedStep = 0.02f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;  // real seconds not yet simulated

    /// Real seconds between two physics steps (fixedDeltaTime of scaled time at the
    /// current scale); 0 while physics stands still.
    double RealFixedStep() const;
};

namespace Time {
float DeltaTime();
float UnscaledDeltaTime();
float TimeScale();
/// Also sets the fixed step to BaseFixedStep x scale. Negative values are clamped to 0.
void SetTimeScale(float scale);
float FixedDeltaTime();
/// Overrides the physics step length (in scaled seconds) until the next SetTimeScale.
void SetFixedDeltaTime(float seconds);
double GameTime();
double UnscaledTime();
/// Seconds of the frame clock since the runtime started (real or virtual).
double Realtime();
std::uint64_t FrameCount();
int TargetFrameRate();
void SetTargetFrameRate(int fps);
}  // namespace Time

}  // namespace Quorvel::Engine
