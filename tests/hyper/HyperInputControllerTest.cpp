/*
 * Plays finger presses, drags and releases on the hyper input pad and checks the shots, the slow
 * motion and the touch count that result. The scene listens to the events, fills the gauge and
 * enters hyper mode; a test then sends Down, a first short Move that begins the drag, a longer
 * Move that aims, and Up. The time scale and the touch count are held outside the scene, so tests
 * also check that they return to 1 and 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SeamFakes.h"
#include "ball/controls/ControlsTestScene.h"
#include "content/Library.h"
#include "controls/ControlSeams.h"
#include "controls/HyperInputControllerState.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ZoneEvent.h"
#include "hyper/HyperArrowRecolor.h"
#include "hyper/NoHyperWarningElement.h"
#include "platform/ui/Image.h"

namespace Quorvel {
namespace {

using Engine::PointerPhase;
using Engine::Vec2;

// Records what the controller sends out, one list or counter per event, so a test can tell a shot
// from a push, a miss or a catch.
struct HyperScene : Testing::ControlsScene {
    std::vector<Vec2> shots;                     // QVEvent.SendHyperDirection
    std::vector<std::pair<Vec2, float>> pushes;  // BallEvent.FastMove
    std::vector<Vec2> blasts;
    int misses = 0;
    int catches = 0;

    explicit HyperScene(int points = 3) {
        Events().QV.SendHyperDirection.AddListener(&spy, [this](Vec2 d) { shots.push_back(d); });
        Events().Ball.FastMove.AddListener(&spy, [this](Vec2 d, float f) { pushes.emplace_back(d, f); });
        Events().Ball.BackBlast.AddListener(&spy, [this](Vec2 d) { blasts.push_back(d); });
        Events().Ball.OnMissHyperShot.AddListener(&spy, [this] { ++misses; });
        Events().Ball.OnCatchValid.AddListener(&spy, [this] { ++catches; });
        // The points are set before the mode is entered, so the first press already finds the
        // wanted gauge; 0 gives an empty one.
        Gauge().Prepare(points);
        Events().QV.SetControlMode.Invoke(EControlMode::Hyper);
    }
    HyperInputController& Hyper() { return Controller<HyperInputController>(); }
    // The search has to include inactive objects, since tests ask for the arrow while it is
    // hidden.
    Engine::GameObject& Arrow() { return runtime.GetScene().FindObjectOfType<HyperArrowRecolor>(true)->Owner(); }
};

// Expects exactly one entry. The ASSERT leaves this helper before got[0] is read from an empty
// list, but the calling test goes on.
void ExpectDirection(const std::vector<Vec2>& got, Vec2 want, const char* name) {
    ASSERT_EQ(got.size(), 1u) << name;
    EXPECT_NEAR(got[0].x, want.x, 1e-4f) << name;
    EXPECT_NEAR(got[0].y, want.y, 1e-4f) << name;
}

TEST(HyperHyperInputController, ReleaseSendsTheAimedDirectionAndSlowsTimeOnlyWhileHeld) {
    struct Case {
        const char* name;
        bool flip;
        Vec2 to;  // from (360, 700) after a first move to (360, 712)
        Vec2 direction;
    };
    const float r = std::sqrt(0.5f);
    // Screen y grows downwards, and the drag counts from (360, 712), not from the press. To (172,
    // 900) it is 188 left and 188 down, an exact diagonal that flips to (r, r); counted from y =
    // 700 it would be 188 by 200 and miss the tolerance.
    const Case cases[] = {
        {"pulled down shoots up", true, {360, 900}, {0, 1}},
        {"pulled down-left shoots up-right", true, {172, 900}, {r, r}},
        {"not flipped: dragged up shoots up", false, {360, 500}, {0, 1}},
    };
    for (const Case& c : cases) {
        HyperScene s;
        s.Manager().UpdateDirection(c.flip);
        s.Pointer(PointerPhase::Down, {360, 700});
        // The press alone slows time, before any drag has begun.
        EXPECT_FLOAT_EQ(TimeScaleManager::Product(), Library::TimeScale().OnHyper) << c.name;
        EXPECT_TRUE(s.Hyper().IsValidHyper()) << c.name;
        s.Pointer(PointerPhase::Move, {360, 712});
        s.Pointer(PointerPhase::Move, c.to);
        EXPECT_TRUE(s.Hyper().ShowsDirection()) << c.name;
        EXPECT_TRUE(s.Arrow().ActiveSelf()) << c.name;
        s.Pointer(PointerPhase::Up, c.to);
        ExpectDirection(s.shots, c.direction, c.name);
        // One release gives one shot and one back blast in the same direction, and no direct push
        // of the ball.
        ExpectDirection(s.blasts, c.direction, c.name);
        EXPECT_TRUE(s.pushes.empty()) << c.name;
        EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f) << c.name << ": time back to normal";
        EXPECT_FALSE(s.Arrow().ActiveSelf()) << c.name;
        EXPECT_EQ(HyperInputController::State().onTouchCount, 0) << c.name;
    }
}

TEST(HyperHyperInputController, TooShortDragsAndEmptyGaugesShootNothing) {
    {
        HyperScene s;
        // The drag begins at (360, 712) and is released right there.
        s.Gesture({{360, 700}, {360, 712}});
        // Start and end of the drag are the same point, so there is no direction to shoot in.
        EXPECT_TRUE(s.shots.empty());
        EXPECT_TRUE(s.blasts.empty());
        EXPECT_FALSE(s.Hyper().IsValid());
    }
    {
        // With no points the press itself is refused: the miss is reported on Down, not on
        // release.
        HyperScene s(0);
        NoHyperWarningElement& warning = *s.runtime.GetScene().FindObjectOfType<NoHyperWarningElement>();
        s.Pointer(PointerPhase::Down, {360, 700});
        EXPECT_EQ(s.misses, 1);
        EXPECT_FALSE(s.Hyper().IsValid());
        EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f) << "no slow motion without a point";
        EXPECT_TRUE(warning.IsBlinking());
        // The rest of the gesture is played anyway, to show that a refused press can't turn into a
        // shot later.
        s.Pointer(PointerPhase::Move, {360, 712});
        s.Pointer(PointerPhase::Move, {360, 900});
        s.Pointer(PointerPhase::Up, {360, 900});
        EXPECT_TRUE(s.shots.empty());
        EXPECT_TRUE(s.pushes.empty());
    }
}

TEST(HyperHyperInputController, CatchZoneShotGoesThroughTheGaugeOrIsAFreePush) {
    // Both settings start with an empty gauge, so the outcome depends on the flag and the catch
    // zone, not on points.
    for (bool spend : {true, false}) {
        HyperScene s(0);
        s.Hyper().SPEND_HYPERGAUGE_IN_CATCH_ZONE = spend;
        // Stands in for the run and reports 50 % extra ball speed, which has to show up in the
        // force of the push.
        struct Faster final : IControlsRun {
            float AdditionalBallSpeedRate() override { return 0.5f; }
        };
        InstallFake<IControlsRun, Faster>();
        // The ball must be in the zone before the press; on an empty gauge the press would
        // otherwise be a miss.
        Events().Zone.UpdateCatchZoneState.Invoke(EZoneState::Enter);
        // Set by hand so there is a catch slow motion to end; without it the final check of 1
        // would prove nothing about it.
        TimeScaleManager::SetCatchSlow(0.25f);
        s.Pointer(PointerPhase::Down, {360, 700});
        EXPECT_EQ(s.catches, 1);
        EXPECT_EQ(s.misses, 0) << "a caught ball needs no point to be pressed";
        EXPECT_FALSE(s.Hyper().IsValidHyper());
        s.Pointer(PointerPhase::Move, {360, 712});
        s.Pointer(PointerPhase::Move, {360, 900});
        s.Pointer(PointerPhase::Up, {360, 900});
        if (spend) {
            ExpectDirection(s.shots, {0, 1}, "spent");
            EXPECT_TRUE(s.pushes.empty());
        } else {
            EXPECT_TRUE(s.shots.empty());
            ASSERT_EQ(s.pushes.size(), 1u);
            // The rate of 0.5 is added to 1, and 1.5 x 120 gives a force of 180.
            EXPECT_FLOAT_EQ(s.pushes[0].second, 1.5f * 120.0f);
        }
        EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f) << "the catch slow motion ends with the shot";
    }
}

TEST(HyperHyperInputController, SecondFingerIsCountedButIgnored) {
    HyperScene s;
    s.Pointer(PointerPhase::Down, {360, 700}, 1);
    s.Pointer(PointerPhase::Move, {360, 712}, 1);
    s.Pointer(PointerPhase::Down, {100, 300}, 2);
    EXPECT_EQ(HyperInputController::State().onTouchCount, 2);
    s.Pointer(PointerPhase::Move, {360, 900}, 1);
    EXPECT_FALSE(s.Hyper().ShowsDirection()) << "no aiming while two fingers are down";
    // The finger that aimed lifts first. One is still down, so the count drops to 1 and no shot is
    // sent.
    s.Pointer(PointerPhase::Up, {360, 900}, 1);
    EXPECT_TRUE(s.shots.empty()) << "a finger is still down: no release";
    s.Pointer(PointerPhase::Up, {100, 300}, 2);
    EXPECT_EQ(HyperInputController::State().onTouchCount, 0);
    EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f);
}

TEST(HyperHyperInputController, TouchCountMismatchMustLastTwoFramesToDropThePress) {
    // Both runs create the same mismatch; they differ only in whether it is still there a frame
    // later.
    for (bool lasts : {false, true}) {
        HyperScene s;
        Engine::LogCapture log;
        // A button over the pad takes a second finger without the pad hearing of it.
        Engine::RectTransform& blocker =
            Engine::RectTransform::Create(s.runtime.GetScene(), "Button", &s.canvas.Rect());
        blocker.SetFixed({0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 200});
        blocker.Owner().AddComponent<Engine::Image>();
        s.Pointer(PointerPhase::Down, {360, 700}, 1);
        s.Pointer(PointerPhase::Move, {360, 712}, 1);
        s.Pointer(PointerPhase::Move, {360, 900}, 1);
        s.Pointer(PointerPhase::Down, {100, 1380}, 2);  // on the button: the device counts 2, the pad 1
        // So far the mismatch has only opened a check; the press is not dropped yet.
        EXPECT_TRUE(s.Hyper().ChecksInputError());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "터치 개수 불일치 검토 요청"));
        if (lasts) {
            // The button is still held, so this frame confirms the mismatch and clears everything
            // the press had set: aim, touch count and slow motion.
            s.runtime.RunFrame();
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "터치 개수 불일치 확정"));
            EXPECT_FALSE(s.Hyper().IsValid());
            EXPECT_FALSE(s.Hyper().ShowsDirection());
            EXPECT_EQ(HyperInputController::State().onTouchCount, 0);
            EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f);
        } else {
            // The second finger lifts before the mismatch is confirmed. Device and pad both count
            // 1 again, and the first finger's aim is kept.
            s.Pointer(PointerPhase::Up, {100, 1380}, 2);
            EXPECT_FALSE(s.Hyper().ChecksInputError()) << "forgiven";
            EXPECT_TRUE(s.Hyper().IsValid());
            s.Pointer(PointerPhase::Up, {360, 900}, 1);
            ExpectDirection(s.shots, {0, 1}, "the press still shoots");
        }
    }
}

TEST(HyperHyperInputController, LeavingTheModeReturnsToIdleWithNormalTime) {
    HyperScene s;
    s.Pointer(PointerPhase::Down, {360, 700});
    s.Pointer(PointerPhase::Move, {360, 712});
    s.Pointer(PointerPhase::Move, {360, 900});
    // The mode changes in the middle of an aimed drag, when slow motion, arrow and touch are all
    // active and have to be undone.
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    EXPECT_FALSE(s.Hyper().IsValid());
    EXPECT_FALSE(s.Arrow().ActiveSelf());
    EXPECT_FALSE(s.Find("HyperInputPad").ActiveSelf());
    EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f);
    // The finger lifts only after the mode is gone; this late release must not fire the shot that
    // was being aimed.
    s.Pointer(PointerPhase::Up, {360, 900});
    EXPECT_TRUE(s.shots.empty());
}

}  // namespace
}  // namespace Quorvel
