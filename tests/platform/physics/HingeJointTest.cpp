#include <gtest/gtest.h>

#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsTestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {
// A flipper: a bar pinned to the world at its left end.
struct Flipper {
    GameObject& object;
    Body2D& body;
    HingeJoint2D& hinge;
};

Flipper MakeFlipper(PhysicsScene& s) {
    GameObject& o = s.Object("flipper", {0, 0});
    o.AddComponent<BoxCollider>(Vec2{3, 0.3f}).SetOffset({1.5f, 0});
    auto& body = o.AddComponent<Body2D>();
    body.SetMass(1.0f);
    auto& hinge = o.AddComponent<HingeJoint2D>();
    hinge.SetUseLimits(true);
    hinge.SetLimits({-30, 30});
    return {o, body, hinge};
}
}  // namespace

TEST(PhysicsHingeJoint, MotorSwingsTheFlipperToEachLimit) {
    PhysicsScene s;
    s.physics.SetGravity({0, -9.81f});
    Flipper f = MakeFlipper(s);
    s.Steps(1);
    ASSERT_TRUE(f.hinge.IsConnected());
    EXPECT_NEAR(f.hinge.JointAngle(), 0.0f, 1.0f);

    // A positive motor speed turns the body clockwise; the joint angle grows to the upper limit.
    f.hinge.SetMotor({3600, 10000});
    s.Steps(10);
    EXPECT_NEAR(f.hinge.JointAngle(), 30.0f, 2.0f);
    EXPECT_NEAR(f.object.GetTransform().RotationZ(), 330.0f, 2.0f);
    const Vec2 tip = f.object.GetTransform().TransformPoint({3, 0, 0}).XY();
    EXPECT_LT(tip.y, -1.4f);
    EXPECT_NEAR(f.object.GetTransform().Position().x, 0.0f, 0.02f) << "the pin holds";

    f.hinge.SetMotor({-180, 10000});
    s.Steps(40);
    EXPECT_NEAR(f.hinge.JointAngle(), -30.0f, 1.0f);
    EXPECT_NEAR(f.object.GetTransform().RotationZ(), 30.0f, 1.0f);
    EXPECT_NEAR(f.hinge.JointSpeed(), 0.0f, 5.0f);
}

TEST(PhysicsHingeJoint, RotationForcedBackToNeutralKeepsTheJointAngleContinuous) {
    PhysicsScene s;
    Flipper f = MakeFlipper(s);
    f.hinge.SetMotor({-3600, 10000});  // pushes against the lower stop (body turning counter-clockwise)
    s.Steps(5);
    ASSERT_NEAR(f.hinge.JointAngle(), -30.0f, 1.5f);
    // Locking at neutral the way the game does it: rotation and spin reset every step.
    struct Lock : Component {
        Body2D* body = nullptr;
        void FixedUpdate() override {
            GetTransform().SetLocalEulerAngles({0, 0, 0});
            body->SetAngularVelocity(0);
        }
    };
    f.hinge.SetMotor({0, 0});
    auto& lock = f.object.AddComponent<Lock>();
    lock.body = &f.body;
    s.Steps(5);
    EXPECT_NEAR(f.hinge.JointAngle(), 0.0f, 1.0f);
    // From a negative world angle back across 0: no 360-degree jump.
    lock.SetEnabled(false);
    f.hinge.SetMotor({3600, 10000});
    s.Steps(10);
    EXPECT_NEAR(f.hinge.JointAngle(), 30.0f, 2.0f);
}
