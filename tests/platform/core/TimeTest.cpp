/*
 * Steps a runtime through known spans of time and checks the frame delta, the number of physics
 * steps and the seeded random generator. A component counts its FixedUpdate calls, and the tests
 * compare the counts under different time scales, after a long stall and across a change of scale.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

using namespace Quorvel::Engine;

namespace {
struct StepCounter : Component {
    int steps = 0;
    float lastDelta = 0;
    void FixedUpdate() override {
        ++steps;
        // Inside FixedUpdate, DeltaTime gives the physics step and not the frame's delta.
        lastDelta = Time::DeltaTime();
    }
};
}  // namespace

TEST(PlatformTime, TimeScaleSetsTheFixedStepAndZeroStopsPhysics) {
    struct Case {
        float scale;
        int expectedSteps;  // over 60 frames (one second of real time)
        float expectedStep;
    };
    // The step scales with game time, so a real second keeps 50 steps: at scale 0.5 it holds 0.5 s
    // of game time, and 0.5 / 0.01 = 50. Scale 0 runs no steps.
    for (Case c : {Case{1.0f, 50, 0.02f}, Case{0.5f, 50, 0.01f}, Case{0.0f, 0, 0.0f}, Case{2.0f, 50, 0.04f}}) {
        Runtime rt;
        auto& counter = rt.GetScene().CreateObject("c").AddComponent<StepCounter>();
        Time::SetTimeScale(c.scale);
        rt.RunFrames(60);
        EXPECT_NEAR(counter.steps, c.expectedSteps, 1) << "scale " << c.scale;
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), c.expectedStep);
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(counter.lastDelta, c.expectedStep);
        }
        EXPECT_NEAR(Time::GameTime(), c.scale, 1e-4);
        EXPECT_NEAR(Time::Realtime(), 1.0, 1e-9);
    }
}

TEST(PlatformTime, FrameDeltaIsCappedAfterAStall) {
    auto clock = std::make_unique<VirtualClock>();
    // Moving the unique_ptr below leaves the clock object where it is, so this pointer still
    // reaches it.
    VirtualClock* raw = clock.get();
    Runtime rt(RuntimeOptions{std::move(clock)});
    auto& counter = rt.GetScene().CreateObject("c").AddComponent<StepCounter>();
    raw->Advance(10.0);
    rt.RunFrame();
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 3.0f, 1e-6);
    // 1/3 s holds 16 whole steps of 0.02 s; the full 10 s would hold 500.
    EXPECT_LE(counter.steps, 17);
}

TEST(PlatformTime, SeededRandomRepeatsAndRespectsRanges) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(), b.Next());
    Random r(7);
    bool sawLow = false;
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawLow |= v == 3;
        float f = r.Value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // The upper bound is excluded, so this range is empty and the lower bound comes back.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(PlatformTime, AChangeOfTheTimeScaleKeepsRealSteppingWithoutABurst) {
    struct Case {
        float from, to;
    };
    // Frame 50 at scale 1 leaves 2/3 of a step in the accumulator; the new scale applies from the next frame.
    for (Case c : {Case{1.0f, 0.05f}, Case{1.0f, 0.2f}, Case{0.1f, 1.0f}, Case{1.0f, 3.0f}}) {
        Runtime rt;
        auto& counter = rt.GetScene().CreateObject("c").AddComponent<StepCounter>();
        Time::SetTimeScale(c.from);
        rt.RunFrames(50);
        Time::SetTimeScale(c.to);
        const int before = counter.steps;
        rt.RunFrame();
        // Counted in steps, the leftover 2/3 plus one frame's 5/6 is 1.5, so one step runs.
        // Carried over in seconds, the leftover 0.0133 s would be about 13 steps of 0.001 s at
        // scale 0.05.
        EXPECT_LE(counter.steps - before, 1) << c.from << " -> " << c.to << ": a frame runs at most one step";
        rt.RunFrames(59);
        EXPECT_NEAR(counter.steps - before, 50, 1) << c.from << " -> " << c.to << ": 50 steps per real second";
        EXPECT_FLOAT_EQ(counter.lastDelta, 0.02f * c.to);
    }
}
