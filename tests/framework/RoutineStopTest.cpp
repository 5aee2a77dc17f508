/*
 * Checks that RoutineStop::Stop ends an endless counting routine between frames, empties the
 * caller's handle and accepts a handle that never started anything.
 */
#include <gtest/gtest.h>

#include "CoreTestRuntime.h"
#include "framework/RoutineStop.h"
#include "platform/core/Runtime.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

namespace {
struct Runner : Component {
    int steps = 0;
    RoutineHandle handle;
    Routine Count() {
        for (;;) {
            ++steps;
            co_await Wait::NextFrame();
        }
    }
};
}  // namespace

TEST(FrameworkRoutineStop, StopEndsTheRoutineAndClearsTheHandle) {
    CoreTestRuntime rt;
    auto& runner = rt.GetScene().CreateObject("runner").AddComponent<Runner>();
    RoutineStop::Stop(runner, runner.handle);  // an empty handle: nothing happens
    runner.handle = runner.StartRoutine(runner.Count());
    rt.RunFrames(3);
    // Read before Stop, so an equal count three frames later shows that no step ran during the
    // call or after it.
    const int before = runner.steps;
    RoutineStop::Stop(runner, runner.handle);
    EXPECT_TRUE(runner.handle.IsEmpty());
    rt.RunFrames(3);
    EXPECT_EQ(runner.steps, before);
}
