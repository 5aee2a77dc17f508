#pragma once
// Times the parts of each frame from inside the frame: an engine system added
// after every other (the render system included), so its hooks run last in
// each phase. It measures
//   frame:  from its OnFrameBegin (after the other systems' frame-begin work,
//           which is input polling and network polling) to its OnRender (after
//           the frame was drawn and presented);
//   fixed:  from its OnInput (right before the physics steps) to its last
//           OnPhysicsStep, i.e. every FixedUpdate, Box2D step and contact
//           delivery of the frame;
//   render: from its OnBeforeRender to its OnRender (the render system's draw).
// Work a driver does between frames (the bot's hands) is outside all three.

#include <chrono>
#include <cstdint>

#include "platform/core/EngineSystem.h"

namespace Quorvel::Bench {

class FrameTimer final : public Engine::EngineSystem {
public:
    using Clock = std::chrono::steady_clock;

    double frameSeconds = 0.0;
    double fixedSeconds = 0.0;
    double renderSeconds = 0.0;
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    /// Called at the start and end of every timed frame (allocation counting).
    void (*onFrameStart)() = nullptr;
    void (*onFrameEnd)() = nullptr;

    void Reset() {
        frameSeconds = fixedSeconds = renderSeconds = 0.0;
        frames = fixedSteps = 0;
    }

    void OnFrameBegin(Engine::Runtime&) override {
        if (onFrameStart) onFrameStart();
        frameStart = Clock::now();
    }
    void OnInput(Engine::Runtime&) override { lastPhysics = fixedStart = Clock::now(); }
    void OnPhysicsStep(Engine::Runtime&, float) override {
        lastPhysics = Clock::now();
        ++fixedSteps;
    }
    void OnAfterUpdate(Engine::Runtime&) override { fixedSeconds += Seconds(fixedStart, lastPhysics); }
    void OnBeforeRender(Engine::Runtime&, float) override { renderStart = Clock::now(); }
    void OnRender(Engine::Runtime&) override {
        const Clock::time_point end = Clock::now();
        renderSeconds += Seconds(renderStart, end);
        frameSeconds += Seconds(frameStart, end);
        ++frames;
        if (onFrameEnd) onFrameEnd();
    }

private:
    static double Seconds(Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    }
    Clock::time_point frameStart, fixedStart, lastPhysics, renderStart;
};

}  // namespace Quorvel::Bench
