/*
 * Tests the background grid, whose controller keeps ten line objects and sends them across the
 * screen. Idle lines are switched off and wait in a horizontal or a vertical queue; a line that is
 * sent out is switched on, crosses, and goes back into its queue. The tests drive single lines
 * directly as well as the controller's own timed run, and compare queue sizes with the number of
 * active lines. Time moves only through RunFrames, at sixty frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameTestRuntime.h"
#include "fx/BackgroundGridOverlayController.h"
#include "fx/UITweenTemplates.h"
#include "platform/core/Runtime.h"

namespace Quorvel {
namespace {

class UIBackgroundGrid : public ::testing::Test {
protected:
    void SetUp() override {
        controller = BuildBackgroundGrid(rt.GetScene(), nullptr).GetComponent<BackgroundGridOverlayController>();
        // Runs one frame so that the lines are already sorted into their queues when a test
        // begins.
        rt.RunFrame();
    }
    GridOverlayer& Line(int i) { return *controller->Overlays[static_cast<std::size_t>(i)]; }
    int ActiveLines() {
        int n = 0;
        for (const auto& l : controller->Overlays) n += l->Owner().ActiveSelf() ? 1 : 0;
        return n;
    }
    GameTestRuntime rt;
    // Points into the scene held by rt and is not owned here.
    BackgroundGridOverlayController* controller = nullptr;
};

TEST_F(UIBackgroundGrid, InitializeSplitsTheLinesIntoTheTwoQueues) {
    ASSERT_EQ(controller->Overlays.size(), 10u);
    EXPECT_EQ(controller->HorizontalQueued(), 5);
    EXPECT_EQ(controller->VerticalQueued(), 5);
    EXPECT_EQ(ActiveLines(), 0);
}

TEST_F(UIBackgroundGrid, ALineEntersOnOneSideAndLeavesOnTheOtherBackIntoItsQueue) {
    // The start lies at minus direction times half the travel: direction 1 starts at -10.2 and
    // covers 20.4 to reach +10.2. The other axis stays at the 3.0 passed in.
    struct Case {
        bool horizontal;
        int direction;
        Engine::Vec3 start;
        float travel;
    };
    for (const Case& c : {Case{true, 1, {-10.2f, 3.0f, 0}, 20.4f}, Case{true, -1, {10.2f, 3.0f, 0}, 20.4f},
                          Case{false, 1, {3.0f, -18.6f, 0}, 37.2f}, Case{false, -1, {3.0f, 18.6f, 0}, 37.2f}}) {
        GridOverlayer& line = Line(0);
        c.horizontal ? line.MoveHorizontal(3.0f, c.direction, 30.0f) : line.MoveVertical(3.0f, c.direction, 30.0f);
        EXPECT_EQ(line.StartPosition, c.start);
        EXPECT_TRUE(line.Owner().ActiveSelf());
        // Read after the line has started, so its return must raise the count by exactly one.
        const int queued = c.horizontal ? controller->HorizontalQueued() : controller->VerticalQueued();
        // At speed 30 a travel of 20.4 takes 0.68 s, or 40.8 frames, rounded up to 41. The line
        // must still move after 39 frames and be gone after 43.
        const int frames = static_cast<int>(std::ceil(c.travel / 30.0f * 60.0f));
        rt.RunFrames(frames - 2);
        EXPECT_TRUE(line.IsMoving());
        const Engine::Vec3 p = line.Owner().GetTransform().Position();
        // Multiplying this by the direction below makes the result positive for both ways of
        // travel.
        const float along = c.horizontal ? p.x - c.start.x : p.y - c.start.y;
        EXPECT_GT(along * static_cast<float>(c.direction), 0.0f) << "moves toward the far side";
        rt.RunFrames(4);
        EXPECT_FALSE(line.Owner().ActiveSelf());
        EXPECT_EQ(c.horizontal ? controller->HorizontalQueued() : controller->VerticalQueued(), queued + 1);
    }

    // A direction other than -1 or +1 places the line but does not move it.
    Line(1).MoveHorizontal(0.0f, 0, 10.0f);
    EXPECT_TRUE(Line(1).Owner().ActiveSelf());
    EXPECT_FALSE(Line(1).IsMoving());
}

TEST_F(UIBackgroundGrid, RunningSendsALineEverySecondAndStopAllCallsThemBack) {
    const int queuedBefore = controller->HorizontalQueued() + controller->VerticalQueued();
    controller->RunOverlay();
    EXPECT_EQ(ActiveLines(), 1) << "a vertical line starts at once";
    EXPECT_EQ(controller->VerticalQueued(), 4);
    // One frame more than a second, so the next send has surely come due.
    rt.RunFrames(61);
    EXPECT_EQ(controller->HorizontalQueued(), 4) << "then a horizontal one a second later";
    for (const auto& l : controller->Overlays) {
        if (!l->Owner().ActiveSelf()) continue;
        const Engine::Vec3 p = l->StartPosition;
        if (l->IsHorizontal()) {
            EXPECT_GE(p.y, -14.8f);
            EXPECT_LE(p.y, 12.1f);
        } else {
            EXPECT_GE(p.x, -7.2f);
            EXPECT_LE(p.x, 7.2f);
        }
    }
    // Five more seconds leave lines at different stages before everything is called back.
    rt.RunFrames(300);
    EXPECT_TRUE(controller->IsRunning());
    controller->StopAll();
    EXPECT_FALSE(controller->IsRunning());
    EXPECT_EQ(ActiveLines(), 0);
    // The sum would be too low if a line were lost and too high if one were queued twice.
    EXPECT_EQ(controller->HorizontalQueued() + controller->VerticalQueued(), queuedBefore)
        << "every line is back exactly once";
}

}  // namespace
}  // namespace Quorvel
