/*
 * Checks when coroutines resume and what stops them. A routine started on a host component runs at
 * once up to its first wait, and RunFrame then resumes it in the phase its wait belongs to. The
 * helper routines report through pointers to the tests' locals, which therefore have to outlive
 * them. Routines end when the host's object is switched off, and per-frame callbacks end when it
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"

using namespace Quorvel::Engine;

namespace {
struct Host : Component {};

// Stores the frame in which the wait ended. Frames count from 1, so a marker still at 0 means the
// routine has not resumed.
Routine WaitThenMark(WaitAwaiter wait, int* marker) {
    co_await wait;
    *marker = static_cast<int>(Time::FrameCount());
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await Wait::Frames(2);
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent end");
}

Routine Forever(int* ticks) {
    while (true) {
        // Counts before waiting, so starting the routine already makes one tick.
        ++*ticks;
        co_await Wait::NextFrame();
    }
}
}  // namespace

TEST(PlatformRoutine, GameTimeWaitsFollowTimeScaleAndRealTimeWaitsDoNot) {
    Runtime rt;
    Host& host = rt.GetScene().CreateObject("h").AddComponent<Host>();
    int game = 0, real = 0;
    Time::SetTimeScale(0.0f);
    host.StartRoutine(WaitThenMark(Wait::Seconds(0.5), &game));
    host.StartRoutine(WaitThenMark(Wait::RealSeconds(0.5), &real));
    rt.RunFrames(60);
    EXPECT_EQ(game, 0) << "time scale 0 stops game-time waits";
    EXPECT_EQ(real, 30) << "0.5 s of real time at 60 frames per second";
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.0f);
    Time::SetTimeScale(2.0f);
    rt.RunFrames(20);
    // 0.5 s of game time at double speed is 0.25 s of real time, or 15 frames. The first 60 frames
    // added nothing at scale 0, so the wait ends in frame 60 + 15 = 75.
    EXPECT_EQ(game, 75) << "0.5 s of game time at double speed takes 15 frames";
}

TEST(PlatformRoutine, WaitKindsResumeAtTheirPhase) {
    Runtime rt;
    Host& host = rt.GetScene().CreateObject("h").AddComponent<Host>();
    struct Case {
        WaitAwaiter wait;
        int expectedFrame;
    };
    std::vector<Case> cases = {
        {Wait::NextFrame(), 1},  {Wait::Frames(3), 3},
        {Wait::EndOfFrame(), 1},  // started before frame 1: the end of frame 1
        {Wait::FixedStep(), 2},   // the first 0.02 s step falls in frame 2
        {Wait::Seconds(0.1), 6},
    };
    // Sized up front because the routines keep pointers to the elements; growing the vector later
    // would leave those pointers dangling.
    std::vector<int> marks(cases.size(), 0);
    for (std::size_t i = 0; i < cases.size(); ++i) host.StartRoutine(WaitThenMark(cases[i].wait, &marks[i]));
    rt.RunFrames(10);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(marks[i], cases[i].expectedFrame) << "case " << i;
}

TEST(PlatformRoutine, UntilIsTestedOncePerFrame) {
    Runtime rt;
    Host& host = rt.GetScene().CreateObject("h").AddComponent<Host>();
    bool ready = false;
    int mark = 0;
    host.StartRoutine(WaitThenMark(Wait::Until([&] { return ready; }), &mark));
    rt.RunFrames(4);
    EXPECT_EQ(mark, 0);
    ready = true;
    rt.RunFrame();
    // The condition turned true after frame 4, so the test made in frame 5 is the first to see it.
    EXPECT_EQ(mark, 5);
}

TEST(PlatformRoutine, NestedRoutineRunsToItsEndBeforeTheParentContinues) {
    Runtime rt;
    Host& host = rt.GetScene().CreateObject("h").AddComponent<Host>();
    std::vector<std::string> log;
    host.StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    rt.RunFrames(2);
    // The child's wait ends in frame 2 and the parent goes on in that same frame, with no extra
    // frame for the hand-over.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST(PlatformRoutine, DeactivationDestroyAndHandleStopRoutines) {
    Runtime rt;
    GameObject& go = rt.GetScene().CreateObject("h");
    Host& host = go.AddComponent<Host>();
    int a = 0, b = 0;
    host.StartRoutine(Forever(&a));
    RoutineHandle hb = host.StartRoutine(Forever(&b));
    rt.RunFrames(2);
    // One tick from StartRoutine itself plus one in each of the two frames.
    EXPECT_EQ(a, 3);
    host.StopRoutine(hb);
    EXPECT_FALSE(hb.IsRunning());
    go.SetActive(false);
    rt.RunFrames(3);
    EXPECT_EQ(a, 3) << "deactivation stops routines";
    EXPECT_EQ(b, 3);
    go.SetActive(true);
    rt.RunFrames(3);
    EXPECT_EQ(a, 3) << "stopped routines stay stopped";

    LogCapture logs;
    go.SetActive(false);
    // Starting on an inactive object yields an empty handle and a logged error, and registers
    // nothing, so the count below is 0.
    EXPECT_TRUE(host.StartRoutine(Forever(&a)).IsEmpty());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "inactive"));
    EXPECT_EQ(rt.Routines().Count(), 0u);
}

TEST(PlatformRoutine, IntervalsAndPerFrameSubscriptionsEndWithTheirOwner) {
    Runtime rt;
    GameObject& go = rt.GetScene().CreateObject("h");
    Host& host = go.AddComponent<Host>();
    int frames = 0, seconds = 0;
    host.EveryFrame([&] { ++frames; });
    Subscription s = host.Every(
        1.0, [&] { ++seconds; }, TimeKind::Real);
    rt.RunFrames(120);
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(seconds, 2);
    s.Dispose();
    rt.RunFrames(60);
    EXPECT_EQ(seconds, 2);
    go.Destroy();
    rt.RunFrames(2);
    // 120 + 60 = 180: the two frames after Destroy add nothing, so the callback stops at the call
    // and not at the end of the next frame.
    EXPECT_EQ(frames, 180);
}
