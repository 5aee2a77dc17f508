/*
 * Checks how the ball mover limits and launches a ball, and how the bonus ball slider keeps to its
 * lanes. The tests use a field without a playfield, so no wall or flipper can disturb the motion.
 * Gravity is switched off where a velocity is measured, which leaves the mover as the only thing
 * that changes it.
 */
#include <gtest/gtest.h>

#include "SeamFakes.h"
#include "ball/BallMover.h"
#include "ball/BallSeams.h"
#include "ball/BallSlider.h"
#include "ball/ball/BallField.h"

using namespace Quorvel;
using namespace Quorvel::Testing;
using Engine::Vec2;

TEST(BallBallMover, SpeedCapBringsTheBallDownToMaxVelocityInOneStep) {
    struct Case {
        float speed, maxVelocity, weight, expected;
    };
    // The threshold carries the speed weight, the target does not.
    const Case cases[] = {
        {100.0f, 60.0f, 1.0f, 60.0f},
        {59.0f, 60.0f, 1.0f, 59.0f},
        {80.0f, 72.0f, 1.2f, 80.0f},
        {90.0f, 72.0f, 1.2f, 72.0f},
    };
    // With maximum 72 and weight 1.2 the threshold is 86.4. A speed of 80 stays below it and is
    // kept, although it exceeds 72; a speed of 90 passes it and drops to 72, not to 86.4.
    for (const Case& c : cases) {
        BallField f(false);
        struct Weight final : IBallRun {
            explicit Weight(float w) : w(w) {}
            float BallSpeedWeight() override { return w; }
            float w;
        };
        InstallFake<IBallRun, Weight>(c.weight);
        MainBall& ball = f.SpawnBall({0, 0});
        ball.Mover->SetMaxVelocity(c.maxVelocity);
        ball.Mover->SetGravityScale(0.0f);
        f.Steps(1);
        // The direction (0.6, -0.8) has length 1, so multiplying it by the case's speed gives
        // exactly that speed.
        f.BodyOf(ball).SetVelocity(Vec2{0.6f, -0.8f} * c.speed);
        f.Steps(1);
        const Vec2 v = f.BodyOf(ball).Velocity();
        EXPECT_NEAR(v.Length(), c.expected, 0.05f) << c.speed << " at max " << c.maxVelocity << " x " << c.weight;
        EXPECT_NEAR(v.x / v.Length(), 0.6f, 1e-3f) << "the cap keeps the direction";
    }
}

TEST(BallBallMover, MoveImpulsiveStartsFromRestWithFreeGravity) {
    BallField f(false);
    MainBall& ball = f.SpawnBall({0, 0});
    Engine::Body2D& body = f.BodyOf(ball);
    ball.Mover->SetGravityScale(0.0f);
    f.Steps(1);
    body.SetVelocity({-30.0f, -30.0f});
    ball.Mover->MoveImpulsive({0.0f, 5.0f}, 60.0f);  // direction is normalised; mass 2
    EXPECT_FLOAT_EQ(body.GravityScale(), BallMover::FreeGravityScale);
    const Vec2 v = body.Velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-4f) << "the previous velocity is discarded";
    // The impulse of 60 on mass 2 gives 30. Had the direction's length of 5 been kept, the result
    // would be 150.
    EXPECT_NEAR(v.y, 30.0f, 1e-3f);
}

TEST(BallBallSlider, MovesStayInsideTheThreeLanes) {
    BallField f(false);
    Engine::GameObject& o = f.rt.GetScene().CreateObject("BonusBall");
    auto& slider = o.AddComponent<BallSlider>();
    slider.ResetToCenter();
    slider.MoveLeft();
    // Half a second is enough for one slide to finish, so the lane is settled before the next move
    // is requested.
    f.Seconds(0.5);
    ASSERT_EQ(slider.Lane(), -1);
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, -BallSlider::LaneWidth, 1e-4f);
    slider.MoveLeft();  // ignored at the left lane
    EXPECT_FALSE(slider.IsSliding());
    // The three requests come without a frame between them, so the later ones have to wait for the
    // first slide. Two of them carry the ball from lane -1 through 0 to 1.
    slider.MoveRight();
    slider.MoveRight();
    slider.MoveRight();  // queued from lane -1, skipped once lane 1 is reached
    f.Seconds(1.0);
    EXPECT_EQ(slider.Lane(), 1);
    EXPECT_FALSE(slider.IsSliding());
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, BallSlider::LaneWidth, 1e-4f);
}
