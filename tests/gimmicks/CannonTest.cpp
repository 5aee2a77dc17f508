/*
 * Plays a cannon through a catch, its movement and a shot, and checks the ball, the sounds and the
 * control modes on the way. The ball's contact raises the event that names the target cannon;
 * StartTargetCannon then stands in for the input mode and starts the barrel, and FireCannon stands
 * in for the tap. The spin test goes through a real collision, while the swing test calls the
 * bounce directly to look at the starting phase.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "controls/ControlSeams.h"
#include "gimmicks/GimmickTestScene.h"
#include "gimmicks/SpinCannonGimmick.h"
#include "gimmicks/SwingCannonGimmick.h"

using namespace Quorvel;
using namespace Quorvel::Engine;
using namespace Quorvel::Testing;

namespace {

// Barrel angle in [0, 360). fmod keeps the sign of its input, so -90 comes out as -90 and is
// lifted to 270.
float Angle(const CannonGimmick& c) {
    const float a = std::fmod(c.GetTransform().LocalEulerAngles().z, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// The cannon input mode's part of a catch: it takes control of the cannon named by the event.
void StartTargetCannon(GimmickTestScene& s) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(s.targetCannons.size(), 1u);
    ASSERT_TRUE(s.targetCannons[0]);
    CannonControl().SetupCannon(s.targetCannons[0]);
}

}  // namespace

TEST(GimmicksSpinCannonGimmick, CatchesTheBallSpinsOneTurnPerCycleAndShootsAlongTheBarrel) {
    for (bool clockwise : {false, true}) {
        GimmickTestScene s;
        const std::string data =
            std::string(R"({"ClockWise":)") + (clockwise ? "true" : "false") + R"(,"CycleDuration":1})";
        auto& cannon = s.Spawn<SpinCannonGimmick>(EGimmickType::SpinCannon, {0, 0}, 0, {1, 1}, data);
        // Three units at speed 8 take about 0.375 s, some 23 frames, well inside the limit of 60.
        s.Launch({-3, 0}, {8, 0});
        ASSERT_TRUE(s.RunUntil([&] { return !s.targetCannons.empty(); }, 60));

        EXPECT_TRUE(s.targetCannons[0] == &cannon);
        EXPECT_EQ(s.modes, std::vector<EControlMode>{EControlMode::Cannon});
        EXPECT_EQ(s.ball.GetTransform().Position().XY(), (Vec2{0, 0}));
        EXPECT_EQ(s.body.Velocity(), (Vec2{0, 0}));
        EXPECT_EQ(s.body.GravityScale(), 0.0f);
        EXPECT_EQ(s.Count(EClip::SFX_IntoCannon), 1);
        StartTargetCannon(s);

        s.rt.RunFrames(15);  // a quarter of the cycle
        // 15 of 60 frames turn the barrel by 90 degrees. Clockwise lowers the angle, so -90 reads
        // as 270.
        EXPECT_NEAR(Angle(cannon), clockwise ? 270.0f : 90.0f, 1.0f) << "clockwise " << clockwise;
        s.rt.RunFrames(45);
        const float full = Angle(cannon);
        // A full turn can end just short of 360 or just past 0, so both sides are accepted.
        EXPECT_TRUE(full < 1.0f || full > 359.0f) << "one turn per cycle, at " << full;
        EXPECT_NEAR(s.ball.GetTransform().Position().x, 0.0f, 1e-4f) << "the ball stays held";

        // Ten more frames turn the barrel another 60 degrees, off both axes, so that the shot's x
        // and y are both tested.
        s.rt.RunFrames(10);
        const Vec2 barrel = cannon.BarrelDirection();
        // Barrel direction and muzzle are read before the shot, as the values the ball must leave
        // with.
        const Vec2 muzzle = cannon.Guide->GetTransform().Position().XY();
        CannonControl().FireCannon(s.targetCannons[0]);  // the player's tap
        EXPECT_FALSE(cannon.IsWorking());
        EXPECT_NEAR(s.body.Velocity().Normalized().x, barrel.x, 1e-4f);
        EXPECT_NEAR(s.body.Velocity().Normalized().y, barrel.y, 1e-4f);
        // The shot acts as an impulse of 360, so a heavier ball leaves more slowly.
        EXPECT_NEAR(s.body.Velocity().Length(), 360.0f / s.body.Mass(), 0.01f);
        EXPECT_EQ(s.body.GravityScale(), 3.0f);
        EXPECT_NEAR(Vec2::Distance(s.ball.GetTransform().Position().XY(), muzzle), 0.0f, 1e-4f);
        EXPECT_EQ(s.modes, (std::vector<EControlMode>{EControlMode::Cannon, EControlMode::Hyper}));
        EXPECT_EQ(s.Count(EClip::SFX_GimmickCannonFire), 1);

        // The barrel stays where it stopped.
        const float stopped = Angle(cannon);
        s.rt.RunFrames(10);
        EXPECT_FLOAT_EQ(Angle(cannon), stopped);
    }
}

TEST(GimmicksSwingCannonGimmick, FirstSweepStartsFromWhereTheBarrelWasPlaced) {
    struct Case {
        float placed;
        float phase;
        float firstAngle;
    };
    // The data below sweeps from 45 to 135 degrees in a 2 second cycle. Phase 0 is the minimum and
    // 0.5 the maximum, half a cycle or 60 frames apart.
    const Case cases[] = {
        {170, 0.5f, 135},  // beyond the maximum: from the maximum
        {90, 0.0f, 45},    // inside the range: from the minimum
        {20, 0.0f, 45},    // below the minimum with a maximum under 360
    };
    for (const Case& c : cases) {
        GimmickTestScene s;
        auto& cannon = s.Spawn<SwingCannonGimmick>(EGimmickType::SwingCannon, {0, 0}, c.placed, {1, 1},
                                                   R"({"x":45,"y":135,"z":2})");
        EXPECT_EQ(cannon.GetData(), R"({"x":45.0,"y":135.0,"z":2.0})");
        cannon.OnBounce(s.ball.GetTransform(), 0);
        StartTargetCannon(s);
        EXPECT_FLOAT_EQ(cannon.Phase(), c.phase) << "placed at " << c.placed;
        s.rt.RunFrames(1);
        EXPECT_NEAR(Angle(cannon), c.firstAngle, 0.5f) << "placed at " << c.placed;

        // Half a cycle later the barrel is at the other end of its sweep.
        s.rt.RunFrames(60);
        EXPECT_NEAR(Angle(cannon), c.firstAngle == 45 ? 135.0f : 45.0f, 0.5f) << "placed at " << c.placed;

        // A later catch keeps the phase where the barrel stopped.
        cannon.Fire();
        // Taken after the shot, when the barrel has left its first starting point, so a restart
        // from the placed angle would show as a different phase.
        const float phase = cannon.Phase();
        cannon.OnBounce(s.ball.GetTransform(), 0);
        cannon.StartMove();
        EXPECT_FLOAT_EQ(cannon.Phase(), phase);
    }
}
