/*
 * Checks how Body2D behaves in the stepped world: fast balls against thin walls, time scale, the
 * two-way link between body and transform, material mixing, interpolated drawing and the refusal
 * of unusable numbers. Each case builds its own PhysicsScene, places objects, advances by fixed
 * steps of 0.02 s or by whole frames, and compares the outcome with a hand-computed value.
 * Tolerances leave room for the error of stepwise integration or for one step more or less.
 * Changes made on a transform are checked only after a step or a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsTestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

TEST(PhysicsBody, BulletBallNeverPassesAThinWallOrFlipper) {
    struct Case {
        const char* what;
        float speed;
        float thickness;
        bool dynamicBar;  // a free-swinging hinged bar instead of a fixed wall
        float angle;      // of the ball's path, degrees from +x
    };
    const Case cases[] = {
        {"wall", 60, 0.05f, false, 0},    {"wall", 90, 0.05f, false, 0},  {"wall", 90, 0.02f, false, 35},
        {"wall", 100, 0.05f, false, -60}, {"flipper", 90, 0.1f, true, 0}, {"flipper", 90, 0.05f, true, 20},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        const Vec2 dir = Vec2::FromAngle(c.angle);
        Body2D& ball = s.Ball("ball", {0, 0}, dir * c.speed, 0.2f);
        ball.SetMass(2.0f);
        ball.SetBullet(true);
        ball.GetComponent<Collider2D>()->SetMaterial({0.4f, 0.5f});
        GameObject& bar = s.Object("bar", {6, 0});
        // Tall enough that the slanted paths still meet it: at -60 degrees the ball is about 10.4
        // down when it reaches x = 6, within the wall's 20, and at 20 degrees it is about 2.2 up,
        // within the flipper's 3.
        bar.AddComponent<BoxCollider>(Vec2{c.thickness, c.dynamicBar ? 6.0f : 40.0f});
        if (c.dynamicBar) {
            // Held by its hinge near one end, as a flipper at rest against its stop.
            auto& body = bar.AddComponent<Body2D>();
            body.SetGravityScale(0.0f);
            // Heavy against the ball, as flippers must be: the continuous-collision
            // sub-step ignores joints, so a light bar would be knocked aside.
            body.SetMass(20.0f);
            auto& hinge = bar.AddComponent<HingeJoint2D>();
            // The bar reaches 3 units either way from its centre, so this pivot sits half a unit
            // from the lower end.
            hinge.SetAnchor({0, -2.5f});
            hinge.SetUseLimits(true);
            hinge.SetLimits({-1, 1});
            hinge.SetMotor({0, 10000});
        }
        float maxX = -1e9f;
        for (int i = 0; i < 40; ++i) {
            s.Steps(1);
            // Tracked after every step, since a ball that went through and came back would look
            // right at the end.
            maxX = std::max(maxX, ball.Position().x);
        }
        EXPECT_LT(maxX, bar.GetTransform().Position().x + 0.5f)
            << c.what << " at " << c.speed << " u/s, angle " << c.angle;
        EXPECT_LT(ball.Velocity().x, 0.0f) << c.what << ": the ball bounced back";
    }
}

TEST(PhysicsBody, TimeScaleScalesTheDistanceSimulatedPerRealSecond) {
    for (float scale : {1.0f, 0.5f, 0.25f}) {
        PhysicsScene s;
        Body2D& ball = s.Ball("ball", {0, 0}, {10, 0});
        // Set after the ball has its speed: the scale changes how much time is simulated, not the
        // velocity. At 0.25 the ball covers 2.5 units in 60 frames.
        Time::SetTimeScale(scale);
        s.rt.RunFrames(60);  // one real second on the virtual clock
        // One step moves the ball 0.2 units at full speed, so the tolerance allows a step more or
        // less within the second.
        EXPECT_NEAR(ball.Position().x, 10.0f * scale, 0.25f) << "scale " << scale;
        EXPECT_NEAR(ball.GetTransform().Position().x, ball.Position().x, 1e-5f);
    }
}

TEST(PhysicsBody, BodyAndTransformStayInStep) {
    PhysicsScene s;
    s.physics.SetGravity({0, -10});
    GameObject& o = s.Object("body", {0, 0});
    o.AddComponent<CircleCollider>(0.5f);
    auto& body = o.AddComponent<Body2D>();
    s.Steps(50);  // one second of free fall
    // Exact free fall is 10 / 2 = 5 units; updating speed before position once per step would give
    // 5.1, which the tolerance accepts.
    EXPECT_NEAR(o.GetTransform().Position().y, -5.0f, 0.15f);

    // A transform moved by code teleports the body; its speed carries on.
    o.GetTransform().SetPosition({3, 4, 1});
    s.Steps(1);
    EXPECT_NEAR(body.Position().x, 3.0f, 1e-4f);
    // The second of falling left a speed of -10, so the step after the teleport takes the body 0.2
    // further down, to 3.8.
    EXPECT_NEAR(body.Position().y, 4.0f - 10.0f * 0.02f, 0.05f);
    // Physics works in x and y only and must leave the depth set by code alone.
    EXPECT_FLOAT_EQ(o.GetTransform().Position().z, 1.0f);

    // A kinematic body sweeps to MovePosition targets and stops there.
    GameObject& k = s.Object("mover", {0, 10});
    k.AddComponent<BoxCollider>(Vec2{1, 1});
    auto& kinematic = k.AddComponent<Body2D>(BodyType::Kinematic);
    // The whole unit is covered in one step, and the velocity must then be zero again; the two
    // further steps show that the body does not drift past its target.
    kinematic.MovePosition({1, 10});
    kinematic.MoveRotation(90);
    s.Steps(1);
    EXPECT_NEAR(k.GetTransform().Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(k.GetTransform().RotationZ(), 90.0f, 1e-2f);
    EXPECT_NEAR(kinematic.Velocity().x, 0.0f, 1e-6f);
    s.Steps(2);
    EXPECT_NEAR(k.GetTransform().Position().x, 1.0f, 1e-3f);
}

TEST(PhysicsBody, ColliderWithoutBodyFollowsItsTransformAndSweeps) {
    PhysicsScene s;
    BoxCollider& paddle = s.Wall("paddle", {0, 0}, {0.4f, 3});
    Body2D& ball = s.Ball("ball", {2, 0}, {0, 0});
    EXPECT_EQ(paddle.AttachedBody(), nullptr);
    s.Steps(1);
    EXPECT_EQ(s.physics.OverlapPoint({0, 0}), &paddle);

    // Moving 0.5 units per step: swept, so the ball in its way is pushed, not passed through.
    for (int i = 1; i <= 8; ++i) {
        paddle.GetTransform().SetPosition({0.5f * static_cast<float>(i), 0, 0});
        s.Steps(1);
    }
    EXPECT_EQ(s.physics.OverlapPoint({4, 0}), &paddle);
    EXPECT_EQ(s.physics.OverlapPoint({0, 0}), nullptr);
    // The paddle ends at x = 4 with its right face at 4.2, so a ball centre beyond that was
    // carried in front.
    EXPECT_GT(ball.Position().x, 4.2f) << "pushed ahead of the paddle";
    EXPECT_GT(ball.Velocity().x, 5.0f);

    // Rotation follows as well; a far jump teleports.
    paddle.GetTransform().SetPosition({-20, 0, 0});
    paddle.GetTransform().SetLocalEulerAngles({0, 0, 90});
    s.Steps(1);
    // After the quarter turn the 3-unit side lies along x, from -21.5 to -18.5, and the height is
    // only 0.2 either way. The first point is therefore inside and the second, 1.2 above the
    // centre, outside.
    EXPECT_EQ(s.physics.OverlapPoint({-21.2f, 0}), &paddle);
    EXPECT_EQ(s.physics.OverlapPoint({-20, 1.2f}), nullptr);
}

TEST(PhysicsBody, MaterialsCombineBouncinessByMaxAndFrictionByRoot) {
    struct Bounce {
        float ball, wall, expected;
    };
    // The larger bounciness wins: 0.5 on 0.25 sends a ball arriving at 8 back at 4. Friction is
    // zero on both sides.
    for (Bounce c : {Bounce{0, 0, 0}, Bounce{0, 0.8f, 0.8f}, Bounce{0.5f, 0.25f, 0.5f}, Bounce{1, 0.3f, 1}}) {
        PhysicsScene s;
        Body2D& ball = s.Ball("ball", {0, 0}, {8, 0});
        ball.GetComponent<Collider2D>()->SetMaterial({0.0f, c.ball});
        s.Wall("wall", {2, 0}, {0.5f, 4}).SetMaterial({0.0f, c.wall});
        s.Steps(30);
        EXPECT_NEAR(-ball.Velocity().x, 8.0f * c.expected, 0.1f) << c.ball << " on " << c.wall;
    }
    struct Slide {
        float box, floor, expected;
    };
    // The mix is the square root of the product: 1.0 on 0.25 gives 0.5, which at gravity 10 takes
    // 5 units per second off each second, leaving 3 of the 4 after ten steps.
    for (Slide c : {Slide{0.4f, 0.4f, 0.4f}, Slide{1.0f, 0.25f, 0.5f}, Slide{0.0f, 1.0f, 0.0f}}) {
        PhysicsScene s;
        s.physics.SetGravity({0, -10});
        s.Wall("floor", {0, -0.5f}, {100, 1}).SetMaterial({c.floor, 0});
        GameObject& o = s.Object("box", {0, 0.5f});
        o.AddComponent<BoxCollider>(Vec2{1, 1}).SetMaterial({c.box, 0});
        auto& body = o.AddComponent<Body2D>();
        // Keeps friction at the base from tipping the box, so it slides flat on its whole side.
        body.SetFixedRotation(true);
        // Lets the box settle on the floor first, so that friction acts from the start of the
        // slide.
        s.Steps(5);
        body.SetVelocity({4, 0});
        s.Steps(10);
        // Sliding friction decelerates at mu * g.
        EXPECT_NEAR(body.Velocity().x, 4.0f - c.expected * 10.0f * 0.2f, 0.12f) << c.box << " on " << c.floor;
    }
}

TEST(PhysicsBody, InterpolatedBodyRendersBetweenTheLastTwoStates) {
    PhysicsScene s;
    Body2D& ball = s.Ball("ball", {0, 0}, {10, 0});
    ball.SetInterpolate(true);
    s.Steps(3);
    const float x = ball.Position().x;
    const float drawn = ball.GetTransform().RenderLocalToWorld().GetTranslation().x;
    EXPECT_LE(drawn, x + 1e-4f);
    // The drawn position may trail the simulated one by at most one step, 10 * 0.02 = 0.2 units.
    EXPECT_GE(drawn, x - 10.0f * 0.02f - 1e-4f);
    // A transform moved by code after the step is drawn where it was put.
    ball.GetTransform().SetPosition({-3, 0, 0});
    // The move is 3.6 units from where the ball was, so a blend between old and new place would
    // show up well beyond the 0.25 allowed, which covers one step of travel.
    s.rt.RunFrame();
    EXPECT_NEAR(ball.GetTransform().RenderLocalToWorld().GetTranslation().x, ball.GetTransform().Position().x, 0.25f);
}

TEST(PhysicsBody, ValuesTheWorldCannotHoldAreRefusedWithAClearError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(Body2D&)> apply;
        const char* logged;
    };
    const Case cases[] = {
        {"a NaN position",
         [&](Body2D& b) {
             b.SetPosition({nan, 0});
         },
         "position"},
        {"a huge position",
         [](Body2D& b) {
             // Finite, so a test for NaN and infinity alone would let it through.
             b.SetPosition({1e30f, 0});
         },
         "position"},
        {"a NaN move target",
         [&](Body2D& b) {
             b.MovePosition({0, nan});
         },
         "position"},
        {"an infinite velocity",
         [&](Body2D& b) {
             b.SetVelocity({inf, 0});
         },
         "velocity"},
        {"a NaN force",
         [&](Body2D& b) {
             b.AddForce({nan, nan});
         },
         "force"},
        {"a huge impulse",
         [](Body2D& b) {
             b.AddImpulse({0, 1e30f});
         },
         "impulse"},
        {"a NaN rotation", [&](Body2D& b) { b.SetRotation(nan); }, "rotation"},
        {"a transform moved to infinity",
         [&](Body2D& b) {
             b.GetTransform().SetPosition({inf, 0, 0});
         },
         "position"},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        Body2D& ball = s.Ball("ball", {1, 2}, {0, 0});
        s.Steps(1);
        LogCapture log;
        c.apply(ball);
        // Gives a bad transform the steps it needs to reach the body before the log and the
        // position are checked.
        s.Steps(3);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "ball: " + std::string(c.logged))) << c.what;
        EXPECT_TRUE(std::isfinite(ball.Position().x) && std::isfinite(ball.Position().y)) << c.what;
        // Finite is not enough: the body must still be where it was placed, at x = 1.
        EXPECT_LT(std::fabs(ball.Position().x - 1.0f), 0.01f) << c.what;
    }
    // Shapes of NaN or huge size are left out of the world rather than handed to it.
    PhysicsScene s;
    GameObject& huge = s.Object("huge", {0, 0});
    huge.AddComponent<CircleCollider>(inf);
    huge.AddComponent<Body2D>();
    GameObject& box = s.Object("box", {0, 0});
    box.AddComponent<BoxCollider>(Vec2{nan, 1.0f});
    box.AddComponent<Body2D>();
    // Nothing is compared here; the check is that the world steps through without failing on these
    // shapes.
    s.Steps(3);
}
