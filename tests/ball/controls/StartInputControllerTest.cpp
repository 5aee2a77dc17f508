/*
 * Drives the Start mode from touch to launch: injected pointer gestures go through the real UI and
 * input controller, and listeners and fake run interfaces record the launches, sounds and timer
 * calls that come out. Pointer positions are in screen pixels with y down, while aims and marker
 * positions have y up, so expected values flip the sign of y. The scene enters Start in its
 * constructor, after its listeners and fakes are installed. The last test swaps in the real ball
 * with physics to check the throw itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "SeamFakes.h"
#include "ball/BallSeams.h"
#include "ball/BallTemplates.h"
#include "ball/controls/ControlsTestScene.h"
#include "content/ContentDirectory.h"
#include "controls/ControlSeams.h"
#include "controls/ControlledBall.h"
#include "controls/StartInputController.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "hyper/HyperArrowRecolor.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsSystem.h"

namespace Quorvel {
namespace {

using Engine::Vec2;

// Extends the controls scene with records of everything a launch sets off, and is left in Start
// mode, ready for a gesture.
struct LaunchScene : Testing::ControlsScene {
    std::vector<std::pair<Vec2, float>> launches;
    std::vector<EClip> sounds;
    int timerRuns = 0;
    // Empty until SetTimeCalculating is called, which keeps \"never called\" apart from \"called
    // with false\".
    std::optional<bool> timeCalculating;
    int refills = 0;

    LaunchScene() {
        Events().Ball.FastMove.AddListener(&spy, [this](Vec2 d, float f) { launches.emplace_back(d, f); });
        Events().Audio.Play.AddListener(&spy, [this](EClip c) { sounds.push_back(c); });
        // The run controller's side, recorded.
        struct Run final : IControlsRun {
            explicit Run(LaunchScene& scene) : scene(scene) {}
            void RunTimer() override { ++scene.timerRuns; }
            void SetTimeCalculating(bool v) override { scene.timeCalculating = v; }
            void RefillHyper() override { ++scene.refills; }
            LaunchScene& scene;
        };
        struct Weight final : IBallRun {
            // A weight other than 1 makes the multiplication visible: a launch carries 180 * 1.5 =
            // 270, not 180.
            float BallSpeedWeight() override { return 1.5f; }
        };
        InstallFake<IControlsRun, Run>(*this);
        InstallFake<IBallRun, Weight>();
        // Must come last: entering Start already calls RefillHyper, which would be missed if the
        // fake were installed afterwards.
        Events().QV.SetControlMode.Invoke(EControlMode::Start);
    }
    bool Played(EClip clip) const { return std::find(sounds.begin(), sounds.end(), clip) != sounds.end(); }
};

void ExpectNear(Vec2 a, Vec2 b, const char* name) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << name;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << name;
}

TEST(BallStartInputController, LaunchDragShootsAlongTheReversedDragAndStartsTheTimer) {
    const float r = std::sqrt(0.5f);
    struct Case {
        const char* name;
        bool flip;
        // Only refers to an array that lives as long as `cases`. Copying a Case into something
        // longer-lived would leave the list dangling.
        std::initializer_list<Vec2> path;  // screen pixels, y down
        bool launched;
        Vec2 direction;
    };
    // The first move passes the UI drag threshold and fixes the drag's start point.
    const Case cases[] = {
        {"pull down shoots up", true, {{360, 700}, {360, 712}, {360, 900}}, true, {0, 1}},
        {"pull down-right shoots up-left", true, {{300, 700}, {312, 712}, {412, 812}}, true, {-r, r}},
        {"push up shoots up when not flipped", false, {{360, 900}, {360, 888}, {360, 700}}, true, {0, 1}},
        {"push up with the flip aims down: a miss", true, {{360, 900}, {360, 888}, {360, 700}}, false, {}},
        {"pull down without the flip aims down: a miss", false, {{360, 700}, {360, 712}, {360, 900}}, false, {}},
    };
    for (const Case& c : cases) {
        LaunchScene s;
        s.Manager().UpdateDirection(c.flip);
        s.Gesture(c.path);
        // Stops the test on a wrong count, since the checks below index the first launch.
        ASSERT_EQ(s.launches.size(), c.launched ? 1u : 0u) << c.name;
        if (c.launched) {
            ExpectNear(s.launches[0].first, c.direction, c.name);
            EXPECT_FLOAT_EQ(s.launches[0].second, 180.0f * 1.5f) << c.name;
            EXPECT_EQ(s.Manager().CurrentMode, EControlMode::Hyper) << c.name;
            EXPECT_EQ(s.timerRuns, 1) << c.name;
            EXPECT_EQ(s.timeCalculating, true) << c.name;
        } else {
            // A downward aim is refused: the miss sound plays, the timer stays untouched and the
            // mode remains Start, so the player can try again.
            EXPECT_TRUE(s.Played(EClip::SFX_FirstShotMiss)) << c.name;
            EXPECT_EQ(s.Manager().CurrentMode, EControlMode::Start) << c.name << ": the ball keeps waiting";
            EXPECT_EQ(s.timerRuns, 0) << c.name;
        }
        EXPECT_TRUE(s.Played(EClip::SFX_CatchSuccess)) << c.name << ": the touch plays the charge";
        EXPECT_FALSE(s.Find("InputMarkers/BeginPointMarker").ActiveSelf()) << c.name;
        EXPECT_FALSE(s.Find("InputMarkers/DragPointMarker").ActiveSelf()) << c.name;
    }
}

TEST(BallStartInputController, DragEndingWhereItBeganStartsTheTimerButLaunchesNothing) {
    LaunchScene s;
    EXPECT_EQ(s.refills, 1) << "entering Start refills the hyper gauge";
    // The drag starts at (360, 712), the first move, and is released there after a detour, so its
    // length is zero and it has no direction. That is handled apart from a miss: the timer runs,
    // yet nothing is launched and the mode stays Start.
    s.Gesture({{360, 700}, {360, 712}, {360, 900}, {360, 712}});
    EXPECT_TRUE(s.launches.empty());
    EXPECT_EQ(s.timerRuns, 1);
    EXPECT_EQ(s.Manager().CurrentMode, EControlMode::Start);

    s.Gesture({{360, 700}, {360, 712}, {360, 900}});
    ASSERT_EQ(s.launches.size(), 1u) << "a later drag still launches";
    EXPECT_EQ(s.Manager().CurrentMode, EControlMode::Hyper);
}

TEST(BallStartInputController, ArrowFollowsTheDragAndTurnsRedWhenAimingDown) {
    LaunchScene s;
    // The lookup includes inactive objects, because the arrow need not be showing before a drag.
    auto& recolor = *s.runtime.GetScene().FindObjectOfType<HyperArrowRecolor>(true);
    Engine::GameObject& arrow = recolor.Owner();
    s.Pointer(Engine::PointerPhase::Down, {360, 700});
    s.Pointer(Engine::PointerPhase::Move, {360, 712});
    s.Pointer(Engine::PointerPhase::Move, {260, 812});  // pulled down-left: aims up-right
    EXPECT_TRUE(arrow.ActiveSelf());
    // From (360, 712) to (260, 812) the drag is (-100, -100) with y up. Reversed it is (100, 100),
    // and atan2(100, 100) is 45 degrees.
    EXPECT_NEAR(arrow.GetTransform().RotationZ(), 45.0f, 1e-3f);
    EXPECT_EQ(arrow.GetTransform().Position(), s.ball.GetTransform().Position());
    EXPECT_EQ(recolor.CurrentColor(), Engine::Color::White());
    EXPECT_TRUE(s.Find("InputMarkers/DragPointMarker").ActiveSelf());

    s.Pointer(Engine::PointerPhase::Move, {360, 600});  // pushed up: aims down
    EXPECT_EQ(recolor.CurrentColor(), (Engine::Color{1, 0, 0, 1}));
    s.Pointer(Engine::PointerPhase::Up, {360, 600});
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST(BallInputControllerParent, MarkersFollowTheFingerOnTheReferenceCanvas) {
    struct Case {
        Vec2 screen, pointUp, marker;
    };
    // Markers are placed from the centre of a 1440 x 2960 reference canvas, and `pointUp` has y
    // counted from the bottom. In the third row (0, 370) on 720 x 1480 gives (0 - 0.5) * 1440 =
    // -720 and (0.25 - 0.5) * 2960 = -740. A taller screen stretches y: 1080 x 2400 is 3200 units
    // high at width 1440, so its top is at 1600. The squatter 1536 x 2048 keeps 1480.
    const Case cases[] = {
        {{1440, 2960}, {720, 1480}, {0, 0}},
        {{1440, 2960}, {1440, 2960}, {720, 1480}},
        {{720, 1480}, {0, 370}, {-720, -740}},
        {{1080, 2400}, {540, 2400}, {0, 2400.0f / 1080.0f / (2960.0f / 1440.0f) * 2960.0f * 0.5f}},  // about 1600
        {{1536, 2048}, {1536, 0}, {720, -1480}},
    };
    for (const Case& c : cases) {
        const Vec2 m = InputControllerParent::ScreenToMarker(c.pointUp, c.screen);
        EXPECT_NEAR(m.x, c.marker.x, 1e-2f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(m.y, c.marker.y, 1e-2f) << c.screen.x << "x" << c.screen.y;
    }
    // Repeats the fourth row's top edge against a plain number, so the formula written in the
    // table is checked as well.
    EXPECT_NEAR(InputControllerParent::ScreenToMarker({540, 2400}, {1080, 2400}).y, 1600.0f, 0.5f);

    LaunchScene s;
    s.Pointer(Engine::PointerPhase::Down, {360, 700});
    s.Pointer(Engine::PointerPhase::Move, {540, 712});  // the drag begins here: 768 px above the bottom
    const Vec2 begin = s.Find("InputMarkers/BeginPointMarker").GetComponent<Engine::RectTransform>()->AnchoredPosition;
    // The marker sits where the drag began, not where the finger first touched: x is (540 / 720 -
    // 0.5) * 1440 = 360 and y works out to 56.
    EXPECT_NEAR(begin.x, 360.0f, 1e-3f);
    EXPECT_NEAR(begin.y, (768.0f / 1480.0f - 0.5f) * 2960.0f, 1e-2f);
}

TEST(BallStartInputController, LaunchThrowsTheRealBallAlongTheAim) {
    LaunchScene s;
    auto& physics = s.runtime.AddSystem<Engine::PhysicsSystem>(
        Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
    (void)physics;
    RegisterBallTemplates(s.runtime.Templates());
    Engine::GameObject& ball = *Engine::Instantiate(BallTemplateNames::MainBall, nullptr, {0.0f, -8.0f, 0.0f});
    ControlledBall::Override({});  // the live main ball is used
    Engine::Body2D& body = *ball.GetComponent<Engine::Body2D>();
    // The scene is already in Start, and raising the current mode again does nothing. Going
    // through Block makes the controller enter Start anew, this time with the real ball.
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    Events().QV.SetControlMode.Invoke(EControlMode::Start);
    EXPECT_FLOAT_EQ(body.GravityScale(), 0.0f) << "the ball waits weightless";
    // With gravity acting, the ball would have dropped visibly within these frames.
    s.runtime.RunFrames(10);
    EXPECT_NEAR(ball.GetTransform().Position().y, -8.0f, 1e-3f);

    s.Gesture({{360, 700}, {348, 712}, {260, 800}});  // pulled down-left: up-right
    s.runtime.RunFrames(2);
    const Vec2 v = body.Velocity();
    EXPECT_GT(v.y, 1.0f);
    // The drag from (348, 712) to (260, 800) is 88 pixels on both axes, so the aim is exactly
    // diagonal. The 20 percent margin leaves room for gravity, which is back on during the two
    // frames since release.
    EXPECT_NEAR(v.x, v.y, 0.2f * v.y) << "thrown along the aim";
    EXPECT_FLOAT_EQ(body.GravityScale(), StartInputController::BallGravityScale);
}

}  // namespace
}  // namespace Quorvel
