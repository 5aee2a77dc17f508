/*
 * Runs the physics of the built playfield at normal and at much higher speeds and checks that the
 * ball stays inside the walls and never passes a flipper blade. A ball that jumps over a thin
 * blade within one step leaves no contact behind, so the tests compare its positions before and
 * after each step with the blade's line. Gravity and the speed cap are switched off where they
 * would bend or slow a shot. The last test stands apart: it feeds broken JSON to the content
 * loaders and checks the defaults and the logged field names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ball/BallContentReader.h"
#include "ball/FlipperParent.h"
#include "ball/ForceBalanceData.h"
#include "ball/ball/BallField.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "platform/core/Log.h"
#include "walls/WallResizer.h"

using namespace Quorvel;
using namespace Quorvel::Testing;
using Engine::Vec2;

namespace {
constexpr float InnerWall = 6.7f;  // the side walls' inner faces
// Taken off the wall positions below, because the ball's centre has to stop one radius short of a
// wall.
constexpr float BallRadius = 0.42f;
constexpr float WallBottom = -17.0f;

constexpr float BladeLength = 4.0f;  // content/templates/playfield.json

// True when segments ab and cd cross. Each product is negative only if the two points lie on
// opposite sides of the other segment's line. For a(0,0), b(2,0), c(1,-1), d(1,1) the sides are -2
// and 2, then 2 and -2, so both products are -4 and they cross. Segments that only touch give 0
// and do not count.
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 p, Vec2 q, Vec2 r) { return Vec2::Cross(q - p, r - p); };
    return side(a, b, c) * side(a, b, d) < 0.0f && side(c, d, a) * side(c, d, b) < 0.0f;
}

/// True when the ball's move from `from` to `to` passed through a flipper blade's centre line.
bool ThroughBlade(BallField& f, const char* flipper, Vec2 from, Vec2 to) {
    // `flipper` must name an object in the scene that has a child called "Blade", since both
    // lookups are used directly.
    const Engine::Transform& root = f.rt.GetScene().Find(flipper)->GetTransform();
    const Engine::Transform* blade = root.Find("Blade");
    const Vec2 pivot = root.Position().XY();
    // The direction is normalised after z is dropped, so the blade's length comes from BladeLength
    // alone. The blade is read as it stands now, after the step whose move is being tested.
    const Vec2 tip = pivot + blade->TransformDirection({1, 0, 0}).XY().Normalized() * BladeLength;
    return Crosses(from, to, pivot, tip);
}
}  // namespace

TEST(BallPlayfield, ScriptedFlipperPressesKeepALaunchedBallAliveForAMinute) {
    BallField f;
    auto falls = f.Count(Events().Ball.OnFallDown);
    Events().Node.OnRespawnMainBall.Invoke();
    f.Seconds(0.6);
    MainBall* ball = MainBall::Live();
    ASSERT_NE(ball, nullptr);
    Events().Ball.FastMove.Invoke(Vec2{0.25f, 1.0f}, ForceBalanceData::Current().HyperVelocity);
    Events().QV.SetControlMode.Invoke(EControlMode::Hyper);  // as the launch does

    // The player's script: hold the flipper on the ball's side while the ball is low
    // (or about to get there) and falling near it; let go otherwise. Over the drain
    // the ball is on both flippers' side.
    const Vec2 leftPivot = f.field->LeftFlipper->GetTransform().Position().XY();
    // What each key was last set to, left then right. A key is injected only when this changes, so
    // a flipper held over many frames counts as one press.
    bool held[2] = {false, false};
    int presses = 0;
    float lowest = 100.0f;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const Vec2 p = ball->GetTransform().Position().XY();
        const Vec2 v = f.BodyOf(*ball).Velocity();
        lowest = std::min(lowest, p.y);
        const float height = p.y - leftPivot.y;
        // Low means falling and either less than 2.2 above the pivots or due to reach them within
        // 0.15 s. At 30 units/s downwards the second limit is 4.5, so a fast ball 4 above the
        // pivots already triggers the press.
        const bool low = v.y < 0.0f && (height < 2.2f || height < -v.y * 0.15f);
        for (int side = 0; side < 2; ++side) {
            // The right pivot is taken as the mirror image of the left one about x = 0.
            const float pivotX = side == 0 ? leftPivot.x : -leftPivot.x;
            // The two sides overlap between -0.8 and 0.8, which is what lifts both flippers over
            // the drain.
            const bool onSide = side == 0 ? p.x <= 0.8f : p.x >= -0.8f;
            const bool want = onSide && low && std::fabs(p.x - pivotX) < 4.8f;
            if (want != held[side]) {
                f.input.InjectKey(side == 0 ? Engine::Key::A : Engine::Key::D, want);
                held[side] = want;
                presses += want ? 1 : 0;
            }
        }
        f.rt.RunFrame();
        // p was read before this frame ran, so the message gives the ball's last position before
        // it was lost.
        ASSERT_EQ(*falls, 0) << "lost at frame " << frame << " at (" << p.x << ", " << p.y << ")";
    }
    // These two checks stop the test from passing for the wrong reason, such as a ball that stays
    // high for the whole minute and never needs a flipper.
    EXPECT_GT(presses, 5) << "the flippers did the work";
    EXPECT_LT(lowest, -8.0f) << "the ball came down to the flippers";
    const Vec2 p = ball->GetTransform().Position().XY();
    EXPECT_LT(std::fabs(p.x), InnerWall);
}

TEST(BallPlayfield, TheBulletBallNeverTunnelsThroughWallsOrFlippers) {
    // The direction need not have unit length, as it is normalised before the speed is applied.
    // `what` is used only in failure messages.
    struct Shot {
        const char* what;
        Vec2 from;
        Vec2 direction;
    };
    const Shot shots[] = {
        {"right wall", {0.0f, 0.0f}, {1.0f, 0.05f}},     {"left wall", {0.0f, 4.0f}, {-1.0f, -0.3f}},
        {"ceiling", {1.0f, 8.0f}, {0.1f, 1.0f}},         {"left guide", {-5.5f, -4.0f}, {-0.2f, -1.0f}},
        {"left flipper", {-2.6f, -5.0f}, {0.0f, -1.0f}}, {"right flipper at a slant", {0.5f, -5.0f}, {0.35f, -1.0f}},
    };
    // The speed cap from the balance data comes first, then two fixed speeds that may lie above
    // it.
    const float speeds[] = {ForceBalanceData::Current().BallMaxVelocity, 90.0f, 108.0f};
    for (const Shot& shot : shots) {
        for (float speed : speeds) {
            // A fresh field for every shot and speed, so no ball or flipper movement carries over
            // into the next one.
            BallField f;
            MainBall& ball = f.SpawnBall(shot.from);
            ball.Mover->SetMaxVelocity(1000.0f);  // the cap would hide the hyper speeds
            ball.Mover->SetGravityScale(0.0f);
            f.Steps(1);
            f.BodyOf(ball).SetVelocity(shot.direction.Normalized() * speed);
            Vec2 previous = shot.from;
            for (int step = 0; step < 20; ++step) {
                f.Steps(1);
                const Vec2 p = ball.GetTransform().Position().XY();
                // Checked after every single step: over several steps the ball could pass the
                // blade and bounce back, and the line between the two ends would miss it.
                ASSERT_FALSE(ThroughBlade(f, "LeftFlipper", previous, p) ||
                             ThroughBlade(f, "RightFlipper", previous, p))
                    << shot.what << " at " << speed << ": through a flipper at (" << p.x << ", " << p.y << ")";
                previous = p;
                if (p.y > WallBottom) {  // a drained ball falls free below the walls
                    // The centre may reach 6.7 - 0.42 = 6.28. The extra 0.05 allows for a slight
                    // overlap while the ball touches the wall.
                    ASSERT_LT(std::fabs(p.x), InnerWall - BallRadius + 0.05f) << shot.what << " at " << speed;
                }
                ASSERT_LT(p.y, 14.8f - BallRadius + 0.05f) << shot.what << " at " << speed;
            }
        }
    }
}

TEST(BallPlayfield, TheSwingingFlipperMeetsAFastBallWithoutLettingItThrough) {
    for (float speed : {60.0f, 100.0f}) {
        BallField f;
        f.Steps(2);
        MainBall& ball = f.SpawnBall({-2.0f, -6.0f});
        ball.Mover->SetMaxVelocity(1000.0f);
        ball.Mover->SetGravityScale(0.0f);
        f.Steps(1);
        f.BodyOf(ball).SetVelocity({0.0f, -speed});
        // The flip starts before the next step, so the blade is swinging while the ball comes down
        // on it.
        f.field->LeftFlipper->FlipUp();
        Vec2 previous = ball.GetTransform().Position().XY();
        for (int step = 0; step < 30; ++step) {
            f.Steps(1);
            const Vec2 p = ball.GetTransform().Position().XY();
            ASSERT_FALSE(ThroughBlade(f, "LeftFlipper", previous, p)) << speed << " at step " << step;
            previous = p;
        }
        // Not passing through is not enough, since a ball that merely stopped would pass that
        // check. Upward speed shows that the blade struck it.
        EXPECT_GT(f.BodyOf(ball).Velocity().y, 0.0f) << speed << ": sent back up";
    }
}

TEST(BallWallResizer, SideWallsAndCeilingFollowTheStageHeight) {
    BallField f;
    WallResizer& walls = *f.field->Walls;
    walls.Resize(24.0f);
    f.Steps(1);
    const Engine::GameObject& ceiling = *walls.Ceiling;
    // Resize takes the height of the ceiling's lower face, so the middle of the ceiling lies half
    // its thickness higher.
    EXPECT_NEAR(ceiling.GetTransform().Position().y, 24.0f + walls.Thickness * 0.5f, 1e-4f);
    MainBall& ball = f.SpawnBall({0.0f, 18.0f});
    ball.Mover->SetGravityScale(0.0f);
    f.Steps(1);
    f.BodyOf(ball).SetVelocity({40.0f, 40.0f});
    float highest = -100.0f;
    for (int step = 0; step < 60; ++step) {
        f.Steps(1);
        const Vec2 p = ball.GetTransform().Position().XY();
        highest = std::max(highest, p.y);
        ASSERT_LT(std::fabs(p.x), InnerWall) << "the side walls reach up to the new ceiling";
    }
    // Above 20 shows that the old ceiling at 14.8 no longer stops the ball, and below 24 that the
    // new one does.
    EXPECT_GT(highest, 20.0f);
    EXPECT_LT(highest, 24.0f);

    Engine::LogCapture log;
    // A negative height is logged as an error and taken as 0.
    walls.Resize(-3.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ceiling height -3"));
    EXPECT_FLOAT_EQ(walls.CeilingHeight(), 0.0f);
}

TEST(BallForceBalanceData, BadFieldsAreNamedAndKeepTheirDefaults) {
    Engine::LogCapture log;
    // One field of the wrong type, one out of range and one good one: the good value still
    // applies, so one bad field does not throw away the rest.
    const ForceBalanceData d = ForceBalanceData::LoadFromText(
        R"({"HyperVelocity": "fast", "FlipperMotorSpeed": -5, "BallMaxVelocity": 72})", "force.json");
    EXPECT_FLOAT_EQ(d.HyperVelocity, 180.0f);
    EXPECT_FLOAT_EQ(d.FlipperMotorSpeed, 3600.0f);
    EXPECT_FLOAT_EQ(d.BallMaxVelocity, 72.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "force.json: field 'HyperVelocity'"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "force.json: field 'FlipperMotorSpeed'"));
    // Text that cannot be parsed at all gives the defaults for every field instead of failing.
    EXPECT_FLOAT_EQ(ForceBalanceData::LoadFromText("{ broken", "force.json").BallMaxVelocity, 60.0f);

    const BallContentReader r("playfield.json");
    const auto doc = nlohmann::json::parse(R"({"Colors": {"Wall": "#12"}})");
    // Cleared so that the check below can only be met by the colour error. That message has to
    // give the file name and the full path of the field, hence the "Colors" passed as the last
    // argument.
    log.Clear();
    EXPECT_EQ(r.Color(r.Member(doc, "Colors", ""), "Wall", Engine::Color::White(), "Colors"), Engine::Color::White());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "playfield.json: field 'Colors.Wall'"));
}
