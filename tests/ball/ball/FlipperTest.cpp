/*
 * Follows the flippers from input to motion: direct FlipUp and FlipDown calls, control mode
 * events, and injected touches and keys. Each test first runs two physics steps so that the
 * flippers are locked at rest, then acts and waits for the upper stop or the lock. Waits are in
 * frames at 60 per second, and RunUntil gives up after 120 of them. The last test checks that the
 * ghost flipper copies its flipper's angle.
 */
#include <gtest/gtest.h>

#include "ball/FlipperParent.h"
#include "ball/GhostFlipper.h"
#include "ball/ball/BallField.h"
#include "controls/FlipTouchListener.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/physics/HingeJoint2D.h"
#include "types/EnumNames.h"

using namespace Quorvel;
using namespace Quorvel::Testing;

namespace {
// Needs a field built with the playfield, which is the default; otherwise `field` is null.
FlipperParent& Left(BallField& f) {
    return *f.field->LeftFlipper;
}
FlipperParent& Right(BallField& f) {
    return *f.field->RightFlipper;
}
}  // namespace

TEST(BallFlipperParent, ATapDrivesTheFlipperAllTheWayUpThenItFallsAndLocks) {
    BallField f;
    f.Steps(2);
    FlipperParent& flipper = Left(f);
    ASSERT_TRUE(flipper.IsStucked());
    // Counting starts after the field has settled, so only the sound of this flip is counted.
    auto flips = f.Count(Events().Audio.Play);
    flipper.FlipUp();
    f.rt.RunFrame();
    flipper.FlipDown();  // let go after one frame
    bool reachedTop = false;
    // Polls after every frame because the flipper turns back by itself once it reaches the top,
    // and a single later check could miss that moment. Half a second is the limit.
    for (int i = 0; i < 30 && !reachedTop; ++i) {
        f.rt.RunFrame();
        reachedTop = flipper.IsMaxFlip();
    }
    EXPECT_TRUE(reachedTop) << "a tap still raises the flipper fully";
    EXPECT_EQ(*flips, 1);
    ASSERT_TRUE(f.rt.RunUntil([&] { return flipper.IsStucked(); }, 120)) << "it falls back and locks";
    f.Steps(3);
    EXPECT_NEAR(flipper.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f) << "locked at neutral";
}

TEST(BallFlipperParent, HoldingKeepsItUpAndReleasingAtTheTopStartsTheFall) {
    BallField f;
    f.Steps(2);
    FlipperParent& flipper = Right(f);
    flipper.FlipUp();
    // Two seconds is far longer than the rise takes, so the flipper must be held at the top and
    // not merely passing it.
    f.Seconds(2.0);
    EXPECT_TRUE(flipper.IsMaxFlip());
    EXPECT_TRUE(flipper.OnFlipping());
    flipper.FlipDown();
    f.rt.RunFrame();
    EXPECT_FALSE(flipper.OnFlipping()) << "the release motor takes over on the next frame";
    EXPECT_LT(flipper.GetComponent<Engine::HingeJoint2D>()->Motor().MotorSpeed, 0.0f)
        << "the right flipper falls back counter-clockwise";
    // A negative motor speed alone would not prove a complete fall, so the test also waits for the
    // lock.
    EXPECT_TRUE(f.rt.RunUntil([&] { return flipper.IsStucked(); }, 120));
}

TEST(BallFlipperParent, EnteringABlockingModePullsTheFlipperDownOnce) {
    BallField f;
    f.Steps(2);
    FlipperParent& flipper = Left(f);
    flipper.FlipUp();
    f.Seconds(0.5);
    ASSERT_TRUE(flipper.IsMaxFlip());
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    // No FlipDown was called here: the mode event alone has to clear the hold.
    EXPECT_FALSE(flipper.OnHold());
    ASSERT_TRUE(f.rt.RunUntil([&] { return flipper.IsStucked(); }, 120));
    // FlipUp does not look at the mode: it still works while blocked.
    flipper.FlipUp();
    f.Seconds(0.5);
    EXPECT_TRUE(flipper.IsMaxFlip());
    Events().QV.SetControlMode.Invoke(EControlMode::Hyper);
    EXPECT_TRUE(flipper.OnHold()) << "None and Hyper change nothing";
}

TEST(BallFlipTouchListener, TouchHalvesAndKeysDriveTheirFlipper) {
    BallField f;
    f.Steps(2);
    const float w = static_cast<float>(f.rt.ScreenWidth());
    const float h = static_cast<float>(f.rt.ScreenHeight());
    // A point at 20% of the width lies in the left half, and the later move to 80% lies in the
    // right half.
    f.input.InjectPointer(0, Engine::PointerPhase::Down, {w * 0.2f, h * 0.8f});
    f.Seconds(0.5);
    EXPECT_TRUE(Left(f).IsMaxFlip());
    EXPECT_TRUE(Right(f).IsStucked());
    // Sliding the finger into the other half lets the left flipper go without raising the right one.
    f.input.InjectPointer(0, Engine::PointerPhase::Move, {w * 0.8f, h * 0.8f});
    // The pointer is still down during this wait, so the right flipper staying locked shows that a
    // slide does not count as a new press.
    f.Seconds(0.8);
    EXPECT_TRUE(Left(f).IsStucked());
    EXPECT_TRUE(Right(f).IsStucked());
    f.input.InjectPointer(0, Engine::PointerPhase::Up, {w * 0.8f, h * 0.8f});

    f.input.InjectKey(Engine::Key::D, true);
    f.Seconds(0.5);
    EXPECT_TRUE(Right(f).IsMaxFlip());
    EXPECT_TRUE(Right(f).OnHold());
    f.input.InjectKey(Engine::Key::D, false);
    f.Seconds(0.8);
    EXPECT_TRUE(Right(f).IsStucked());
}

TEST(BallFlipTouchListener, PressesOnlyDriveTheFlippersInTheModesMeantForThem) {
    BallField f;
    f.Steps(2);
    // The key is released at the end of each pass, so every mode is tested with a fresh press and
    // not with one held over from the mode before.
    for (EControlMode mode : {EControlMode::Start, EControlMode::Block, EControlMode::Cannon}) {
        Events().QV.SetControlMode.Invoke(mode);
        f.input.InjectKey(Engine::Key::Left, true);
        f.Seconds(0.5);
        EXPECT_TRUE(Left(f).IsStucked()) << EnumName(mode);
        f.input.InjectKey(Engine::Key::Left, false);
        f.Seconds(0.2);
    }
    // Repeats the same key in a mode that allows flipping, which shows that the locked results
    // above came from the mode and not from a dead key.
    Events().QV.SetControlMode.Invoke(EControlMode::Hyper);
    f.input.InjectKey(Engine::Key::Left, true);
    f.Seconds(0.5);
    EXPECT_TRUE(Left(f).IsMaxFlip()) << "in play the same press raises it";
    f.input.InjectKey(Engine::Key::Left, false);
}

TEST(BallGhostFlipper, FollowsItsFlipperWithSnappedEnds) {
    BallField f;
    f.Steps(2);
    Engine::GameObject* ghost = f.rt.GetScene().Find("LeftGhost");
    ASSERT_NE(ghost, nullptr);
    Left(f).FlipUp();
    f.Seconds(0.5);
    const GhostFlipper& g = *ghost->GetComponent<GhostFlipper>();
    // An exact match with the stop is possible only because the ghost snaps; the joint's own angle
    // may rest slightly off it.
    EXPECT_FLOAT_EQ(ghost->GetTransform().LocalEulerAngles().z, g.maxZ) << "snapped to the upper stop";
    Left(f).FlipDown();
    ASSERT_TRUE(f.rt.RunUntil([&] { return Left(f).IsStucked(); }, 120));
    // The flipper may lock after the ghost has already updated in that frame, so one more frame
    // lets the ghost pick up the final angle.
    f.rt.RunFrame();
    EXPECT_FLOAT_EQ(ghost->GetTransform().LocalEulerAngles().z, 0.0f);
}
