/*
 * Checks the way from the ball to the picture: the follower takes the ball's height and clamps it
 * to the stage, a damped camera eases towards the follower, and the shaker adds its own offset.
 * The tests reach these parts through Cam's static accessors, which are valid only once a rig has
 * been built, and RigScene takes care of that. The rescaler and canvas tests need no rig and put a
 * single camera or canvas into a plain runtime. Sizes are worked out from a half height of 14.8 on
 * the reference screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "GameTestRuntime.h"
#include "ScratchSettings.h"
#include "camera/BallFollower.h"
#include "camera/Cam.h"
#include "camera/CamState.h"
#include "camera/CameraFollower.h"
#include "camera/CameraRescaler.h"
#include "camera/CameraRig.h"
#include "camera/CanvasMatcher.h"
#include "controls/ControlledBall.h"
#include "data/GameSettings.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/Runtime.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Canvas.h"

namespace Quorvel {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// Builds a complete rig for one screen size. The size has to be set before the rig is built,
// because the reset position depends on it, and the one frame afterwards lets the components
// start.
struct RigScene {
    GameTestRuntime runtime;
    // Not owned: the rig belongs to the runtime's scene and goes with it.
    Engine::GameObject* rig = nullptr;

    explicit RigScene(int width = 1440, int height = 2960) {
        runtime.SetScreenSize(width, height);
        rig = &BuildCameraRig(runtime.GetScene(), nullptr);
        runtime.RunFrame();
    }
    ~RigScene() {}
    // Both accessors dereference what Cam holds, so they need the rig that the constructor builds.
    BallFollower& Follower() { return *Cam::Follower(); }
    Engine::Transform& Smooth() { return Cam::Damp()->GetTransform(); }
};

TEST(BallCam, ResetPositionKeepsTheBottomEdgeOnTallerScreens) {
    struct Case {
        int width, height;
        float y;
    };
    // At the reference width 1080x2400 sees a half height of 14.8 * (2400/1080) / (2960/1440) =
    // 16.0. The camera rises by the extra 1.2 so that the bottom edge stays where it was. 720x1600
    // has the same shape and the same result, and wider screens do not move.
    for (const Case& c :
         {Case{1440, 2960, 0.0f}, Case{1080, 2400, 1.2f}, Case{1080, 1920, 0.0f}, Case{720, 1600, 1.2f}}) {
        RigScene s(c.width, c.height);
        EXPECT_NEAR(Cam::State().ResetPosition.y, c.y, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(s.Follower().GetTransform().Position().y, c.y, 1e-4f) << "the follower starts there";
    }
}

TEST(BallBallFollower, StageHeightSetsTheLimitsTheBallIsClampedTo) {
    RigScene s(1080, 2400);
    BallFollower& f = s.Follower();
    // A boss stage keeps the field's top below the boss bar's band too.
    // On this taller screen the view grows upwards by as much as the reset position rises.
    const float halfHeight = 14.8f + Cam::State().ResetPosition.y;
    // Here halfHeight is 14.8 + 1.2 = 16, so the limit is 60 - 14.8 - 16 = 29.2 plus the paddings.
    // The ball heights below are chosen around it: one under the lower limit, one between the two
    // and one over the upper.
    f.SetMaxYByStageHeight(60.0f, true);
    EXPECT_NEAR(f.MaxY(), 60.0f - 14.8f - halfHeight + f.TopUIPadding + f.BossBarPadding, 1e-4f);
    f.SetMaxYByStageHeight(60.0f);
    EXPECT_NEAR(f.MaxY(), 60.0f - 14.8f - halfHeight + f.TopUIPadding, 1e-4f);
    EXPECT_NEAR(f.MinY(), Cam::State().ResetPosition.y, 1e-6f);

    struct Case {
        float ballY, followerY;
    };
    // An x that differs from the ball's 3 shows that only the height is taken over.
    f.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    for (const Case& c : {Case{-20.0f, f.MinY()}, Case{10.0f, 10.0f}, Case{50.0f, f.MaxY()}}) {
        f.Reposition({3.0f, c.ballY, 7.0f});
        const Vec3 p = f.GetTransform().Position();
        EXPECT_NEAR(p.y, c.followerY, 1e-4f) << c.ballY;
        EXPECT_FLOAT_EQ(p.x, 0.5f) << "the follower keeps its own x";
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        EXPECT_NEAR(f.LastY(), c.followerY, 1e-4f);
    }
}

TEST(BallBallFollower, FollowsTheBallFromItsAppearanceToItsDisappearance) {
    RigScene s;
    // A high stage keeps 12 and 20 well inside the limits. The follower staying at 12 at the end
    // can then only mean that it stopped following, not that it was clamped.
    s.Follower().SetMaxYByStageHeight(80.0f);
    Engine::GameObject& ball = s.runtime.GetScene().CreateObject("Ball");
    // A plain object stands in for the ball. It has to be set before OnAppear, which starts the
    // following.
    ControlledBall::Override(Engine::Ref<Engine::GameObject>(&ball));
    Events().Ball.OnAppear.Invoke({});
    ball.GetTransform().SetPosition({2.0f, 12.0f, 0.0f});
    s.runtime.RunFrame();
    EXPECT_FLOAT_EQ(s.Follower().GetTransform().Position().y, 12.0f);

    Events().Ball.OnDisappear.Invoke();
    ball.GetTransform().SetPosition({2.0f, 20.0f, 0.0f});
    s.runtime.RunFrame();
    EXPECT_FLOAT_EQ(s.Follower().GetTransform().Position().y, 12.0f);
}

TEST(BallSmoothCamera, ConvergesWithoutOvershootAndSnapsWhenClose) {
    RigScene s;
    s.Follower().SetMaxYByStageHeight(80.0f);
    s.Follower().Reposition({0.0f, 10.0f, 0.0f});
    float previous = s.Smooth().LocalPosition().y;
    int frames = 0;
    // The exact comparison ends the loop only because the camera snaps to the target once it is
    // close. The limit of 600 frames keeps a missing snap from looping forever.
    while (s.Smooth().LocalPosition().y != 10.0f && frames < 600) {
        s.runtime.RunFrame();
        const float y = s.Smooth().LocalPosition().y;
        ASSERT_GE(y, previous) << "critically damped: it never turns back";
        ASSERT_LE(y, 10.0f) << "and never overshoots";
        previous = y;
        ++frames;
    }
    // x and y come from the follower, while z is the camera's own distance and stays as it is.
    EXPECT_EQ(s.Smooth().LocalPosition(), (Vec3{0.0f, 10.0f, -360.0f})) << "it ends exactly on the target";
    // Smooth time 0.5 s: about halfway after 0.5 s would be far too slow; well settled within 3 s.
    EXPECT_GT(frames, 30);
    EXPECT_LT(frames, 180);

    Cam::Damp()->MoveSmooth = false;
    s.Follower().Reposition({0.0f, 4.0f, 0.0f});
    s.runtime.RunFrame();
    EXPECT_FLOAT_EQ(s.Smooth().LocalPosition().y, 4.0f) << "without smoothing it jumps";
}

TEST(BallCameraShaker, ShakesWithinTheCurveAndEndsAtRest) {
    RigScene s;
    CameraShaker& shaker = *Cam::Shaker();
    Engine::Transform& shaken = shaker.GetTransform();
    const Engine::AnimationCurve falling = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    int ends = 0;
    // In slowed time the 31 frames below would come to only about 0.03 s and the shake would never
    // end within the test.
    TimeScaleManager::SetHyperSlow(0.05f);  // the shake runs in real time
    shaker.Shake(true, false, 0.5f, 0.5f, falling, [&] { ++ends; });
    bool moved = false;
    // The shake lasts 0.5 s, which is 30 frames. The loop stops one frame short of that and the
    // two frames after it carry the shake past its end.
    for (int i = 0; i < 29; ++i) {
        const Vec3 p = shaken.LocalPosition();
        // The tiny margin covers rounding when the offset sits right at the limit.
        EXPECT_LE(std::fabs(p.x), 0.5f + 1e-5f);
        EXPECT_FLOAT_EQ(p.y, 0.0f) << "horizontal only";
        moved = moved || p.x != 0.0f;
        s.runtime.RunFrame();
    }
    EXPECT_TRUE(moved);
    s.runtime.RunFrames(2);
    EXPECT_EQ(shaken.LocalPosition(), Vec3{});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(shaker.IsShaking());

    // A new shake replaces a running one; ForceStop leaves the offset where it is.
    int firstEnds = 0;
    // The end callback of a replaced shake is dropped and not called early, so firstEnds is still
    // 0 at the end of the test.
    shaker.Shake(true, true, 1.0f, 1.0f, Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), [&] { ++firstEnds; });
    s.runtime.RunFrames(3);
    shaker.Shake(true, true, 1.0f, 1.0f, Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    s.runtime.RunFrames(3);
    shaker.ForceStop();
    const Vec3 stoppedAt = shaken.LocalPosition();
    // 90 frames are 1.5 s, longer than the 1 s shake. If it were still running it would have moved
    // the camera or put it back to rest by now.
    s.runtime.RunFrames(90);
    EXPECT_EQ(shaken.LocalPosition(), stoppedAt);
    EXPECT_EQ(firstEnds, 0);
}

TEST(BallCameraShaker, ReducedMotionKeepsTheCameraStillForTheSameTimeAndDraws) {
    // The shake's end (which the run may wait on) and its draws from the generator stay as they were, so a
    // run plays out the same whichever the player chose; only the camera stays at rest.
    struct Outcome {
        // -1 means the shake never ended. Without the check below that the frame is at least 0,
        // two runs that both never end would count as equal.
        int endFrame = -1;
        std::uint64_t nextDraw = 0;
        bool moved = false;
    };
    // Runs the same shake in a fresh scene each time, so both runs start alike and only the
    // setting differs. The setting is written before the shake starts.
    const auto shake = [](bool reduced) {
        RigScene s;
        GameSettings::Set(GameSettings::ReducedMotion, reduced ? 1 : 0);
        CameraShaker& shaker = *Cam::Shaker();
        Outcome out;
        int frame = 0;
        // The callback captures `frame` by reference and so stores the frame in which the shake
        // ended.
        shaker.Shake(true, true, 0.5f, 0.3f, Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f),
                     [&] { out.endFrame = frame; });
        for (; frame < 40; ++frame) {
            out.moved = out.moved || shaker.GetTransform().LocalPosition() != Vec3{};
            s.runtime.RunFrame();
        }
        // The next number drawn shows whether both runs used the generator equally: one draw more
        // or less would shift the sequence and give another value.
        out.nextDraw = s.runtime.Rng().Next();
        return out;
    };
    // Declared before both runs because each of them writes to GameSettings.
    const Engine::Testing::ScratchSettings settings;
    const Outcome full = shake(false);
    const Outcome still = shake(true);
    EXPECT_TRUE(full.moved);
    EXPECT_FALSE(still.moved);
    EXPECT_GE(full.endFrame, 0);
    EXPECT_EQ(still.endFrame, full.endFrame);
    EXPECT_EQ(still.nextDraw, full.nextDraw);
}

TEST(BallCam, SnapshotsSwitchTheListedCameras) {
    RigScene s;
    Engine::Camera& main = *Cam::Main();
    EXPECT_TRUE(main.Enabled()) << "enabled on start";
    Cam::SetSnapshot(ECameraSnapshot::Home);
    EXPECT_FALSE(main.Enabled());
    EXPECT_EQ(Cam::State().CurrentSnapshot, ECameraSnapshot::Home);
    // Bonus comes between two snapshots that switch the main camera off, so it also shows that a
    // camera comes back on.
    Cam::SetSnapshot(ECameraSnapshot::Bonus);
    EXPECT_TRUE(main.Enabled());
    Cam::SetSnapshot(ECameraSnapshot::Nothing);
    EXPECT_FALSE(main.Enabled());
}

TEST(BallCameraRescaler, FitsOtherScreenRatiosToTheFixedOne) {
    struct Case {
        const char* name;
        Vec2 screen;
        bool heightOver;
        Engine::RectF viewport;
        float halfHeight;
    };
    // The fixed ratio here is 9:16. For 3:4 the view takes (9/16) / (3/4) = 0.75 of the width,
    // with 0.125 left free on each side. At 1:2 it takes (16/9) / 2 = 8/9 of the height. Without a
    // letterbox the view fills the screen and the half height grows to 14.8 * 2 / (16/9) = 16.65.
    const Case cases[] = {
        {"3:4 tablet is pillarboxed", {1536, 2048}, true, {0.125f, 0.0f, 0.75f, 1.0f}, 14.8f},
        {"exactly 9:16 is left alone", {900, 1600}, true, {0.0f, 0.0f, 1.0f, 1.0f}, 14.8f},
        {"taller screen is letterboxed",
         {1000, 2000},
         true,
         {0.0f, (1.0f - 8.0f / 9.0f) / 2.0f, 1.0f, 8.0f / 9.0f},
         14.8f},
        {"taller screen without letterbox sees more",
         {1000, 2000},
         false,
         {0.0f, 0.0f, 1.0f, 1.0f},
         14.8f * 2.0f / (16.0f / 9.0f)},
    };
    for (const Case& c : cases) {
        GameTestRuntime runtime;
        runtime.SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Engine::GameObject& o = runtime.GetScene().CreateObject("Camera");
        auto& camera = o.AddComponent<Engine::Camera>();
        // Set before the first frame runs, since that is when the camera is fitted.
        o.AddComponent<CameraRescaler>().ApplyWhenHeightOver = c.heightOver;
        runtime.RunFrame();
        EXPECT_NEAR(camera.Viewport.x, c.viewport.x, 1e-5f) << c.name;
        EXPECT_NEAR(camera.Viewport.y, c.viewport.y, 1e-5f) << c.name;
        EXPECT_NEAR(camera.Viewport.width, c.viewport.width, 1e-5f) << c.name;
        EXPECT_NEAR(camera.Viewport.height, c.viewport.height, 1e-5f) << c.name;
        EXPECT_NEAR(camera.OrthographicSize, c.halfHeight, 1e-4f) << c.name;
    }
}

// A window resized or switched to fullscreen fits again from the camera as authored, so fits never stack: the
// playfield camera's rule widens the view on taller screens and pillarboxes wider ones.
TEST(BallCameraRescaler, FitsAgainWhenTheScreenChangesShape) {
    GameTestRuntime runtime;
    runtime.SetScreenSize(900, 2100);  // 9:21
    Engine::GameObject& o = runtime.GetScene().CreateObject("Camera");
    auto& camera = o.AddComponent<Engine::Camera>();
    auto& rescaler = o.AddComponent<CameraRescaler>();
    // Replaces the 9:16 ratio the other test relies on, so a 9:16 screen now counts as wider than
    // the reference.
    rescaler.FixedRatio = {1440.0f, 2960.0f};
    rescaler.ApplyWhenHeightOver = false;
    runtime.RunFrame();
    // 14.8 * 2.333 / 2.056 = 16.8.
    const float tall = 14.8f * (2100.0f / 900.0f) / (2960.0f / 1440.0f);
    EXPECT_NEAR(camera.OrthographicSize, tall, 1e-4f);
    // The view is exactly as wide as the reference screen's.
    EXPECT_NEAR(camera.OrthographicSize * 900.0f / 2100.0f, 14.8f * 1440.0f / 2960.0f, 1e-4f);
    // Setting the same size again must not fit a second time on top of the first, which would turn
    // 16.8 into about 19.
    runtime.SetScreenSize(900, 2100);
    runtime.RunFrame();
    EXPECT_NEAR(camera.OrthographicSize, tall, 1e-4f) << "the same size fits the same";
    runtime.SetScreenSize(900, 1600);  // 9:16: wider than the reference
    runtime.RunFrame();
    EXPECT_NEAR(camera.OrthographicSize, 14.8f, 1e-4f) << "back to the authored view, not a stacked fit";
    // 0.4865 / 0.5625 gives about 0.865 of the width. The half height is back at 14.8, so a
    // pillarboxed camera keeps its authored size.
    EXPECT_NEAR(camera.Viewport.width, (1440.0f / 2960.0f) / (900.0f / 1600.0f), 1e-5f) << "pillarboxed";
    runtime.SetScreenSize(1440, 2960);
    runtime.RunFrame();
    EXPECT_NEAR(camera.Viewport.width, 1.0f, 1e-5f) << "the reference screen: the camera as authored";
}

TEST(BallCanvasMatcher, MatchesWidthOnTallerScreensAndHeightOtherwise) {
    struct Case {
        int width, height;
        float match;
    };
    // Only a screen taller than the reference matches the width (0). A wider one matches the
    // height (1), and so does the reference shape itself.
    for (const Case& c : {Case{1080, 2400, 0.0f}, Case{1536, 2048, 1.0f}, Case{1440, 2960, 1.0f}}) {
        GameTestRuntime runtime;
        runtime.SetScreenSize(c.width, c.height);
        Engine::Canvas& canvas = Engine::Canvas::Create(runtime.GetScene(), "Canvas");
        // Starts at a value that no case expects, so a matcher that did nothing would fail every
        // case.
        canvas.MatchWidthOrHeight = 0.5f;
        canvas.Owner().AddComponent<CanvasMatcher>();
        runtime.RunFrame();
        EXPECT_EQ(canvas.MatchWidthOrHeight, c.match) << c.width << "x" << c.height;
    }
}

TEST(BallCameraFollower, KeepsItsObjectOnTheMainCamera) {
    RigScene s;
    auto& follower = s.runtime.GetScene().CreateObject("Background").AddComponent<CameraFollower>();
    s.Follower().SetMaxYByStageHeight(80.0f);
    // Without smoothing the camera is at its target after one frame, so the test need not wait for
    // it to settle.
    Cam::Damp()->MoveSmooth = false;
    s.Follower().Reposition({0.0f, 6.0f, 0.0f});
    // Two frames, so the result does not depend on whether the camera or the object following it
    // updates first.
    s.runtime.RunFrames(2);
    // The z stays 0 although the camera sits far back, so only the position across the screen is
    // followed.
    EXPECT_EQ(follower.GetTransform().Position(), (Vec3{0.0f, 6.0f, 0.0f}));
}

}  // namespace
}  // namespace Quorvel
