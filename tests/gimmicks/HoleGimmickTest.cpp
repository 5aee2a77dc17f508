/*
 * Sends a ball through a pair of linked holes and checks the data that places them. The first test
 * follows one transfer in time order, from entry through the hidden ride and the wait at the exit
 * to the shot, so each block relies on the state the block before it left. The second feeds a
 * gimmick's own data to another one and then tries data that must be refused.
 */
#include <gtest/gtest.h>

#include "gimmicks/GimmickTestScene.h"
#include "gimmicks/HoleGimmick.h"
#include "platform/core/Time.h"

using namespace Quorvel;
using namespace Quorvel::Engine;
using namespace Quorvel::Testing;

namespace {
// Hole A at (-3, 0) opening upwards; hole B at (3, 2) turned to open downwards.
const char* HoleData =
    R"({"HoleA":{"LocalPosition":{"x":-3,"y":0},"LocalRotation":{"x":0,"y":0,"z":0},"LocalScale":{"x":1,"y":1}},)"
    R"("HoleB":{"LocalPosition":{"x":3,"y":2},"LocalRotation":{"x":0,"y":0,"z":180},"LocalScale":{"x":1,"y":1}},)"
    R"("Move":1.2,"Delay":0.3,"Power":240})";
}  // namespace

TEST(GimmicksHoleGimmick, CarriesTheBallToTheOtherHoleAndShootsItWithInputBlockedThroughout) {
    GimmickTestScene s;
    // The gimmick stands at the origin, unturned and at scale 1, so the hole positions in the data
    // are world positions as well: B is at (3, 2).
    auto& hole = s.Spawn<HoleGimmick>(EGimmickType::Hole, {0, 0}, 0, {1, 1}, HoleData);
    const Vec2 exit = hole.FirePoint[1]->GetTransform().Position().XY();
    EXPECT_NEAR(exit.x, 3.0f, 1e-4f);
    EXPECT_LT(exit.y, 2.0f) << "hole B opens downwards";

    // Starts two units above hole A; at 6 units/s that takes about a third of a second, well
    // inside the limit of 60.
    s.Launch({-3, 2}, {0, -6});
    ASSERT_TRUE(s.RunUntil([&] { return !s.modes.empty(); }, 60));
    // Both later time checks count from this moment, not from the launch.
    const double entered = Time::GameTime();
    EXPECT_EQ(s.modes, std::vector<EControlMode>{EControlMode::Block});
    EXPECT_EQ(s.ball.Owner().Layer(), LayerIndex(ELayer::Unvisible));
    EXPECT_EQ(s.body.GravityScale(), 0.0f);
    EXPECT_FALSE(hole.Trigger[0]->ActiveSelf());
    EXPECT_FALSE(hole.Trigger[1]->ActiveSelf());
    EXPECT_EQ(s.Count(EClip::SFX_GimmickHoleIn), 1);
    EXPECT_TRUE(hole.Flash[0]->Renderer->Visible);

    // A ball at a hole during the transfer is not noticed.
    hole.OnHole(1);
    EXPECT_EQ(s.modes.size(), 1u);

    // The ball arrives on the fire point after MoveDuration...
    ASSERT_TRUE(s.RunUntil([&] { return Vec2::Distance(s.ball.GetTransform().Position().XY(), exit) < 1e-4f; }, 120));
    // The data's Move is 1.2 s. The arrival is noticed only between frames, so two and a half
    // frames of slack are allowed.
    EXPECT_NEAR(Time::GameTime() - entered, 1.2, 2.5 / 60.0);
    EXPECT_FALSE(hole.Flash[0]->Renderer->Visible) << "a flash lasts half a second";
    EXPECT_TRUE(s.fastMoves.empty());

    // ...is held there for DelayDuration, then shot out along the exit.
    ASSERT_TRUE(s.RunUntil([&] { return !s.fastMoves.empty(); }, 60));
    // Still counted from the entry: 1.2 s of moving plus 0.3 s of delay.
    EXPECT_NEAR(Time::GameTime() - entered, 1.5, 2.5 / 60.0);
    EXPECT_EQ(s.modes, (std::vector<EControlMode>{EControlMode::Block, EControlMode::Hyper}));
    EXPECT_NEAR(s.fastMoves[0].Direction.x, 0.0f, 1e-4f);
    EXPECT_NEAR(s.fastMoves[0].Direction.y, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(s.fastMoves[0].Force, 240.0f);
    EXPECT_EQ(s.ball.Owner().Layer(), LayerIndex(ELayer::Ball));
    EXPECT_EQ(s.body.GravityScale(), 3.0f);
    EXPECT_EQ(s.Count(EClip::SFX_GimmickHoleOut), 1);
    EXPECT_TRUE(hole.Flash[1]->Renderer->Visible);
    EXPECT_FALSE(hole.Trigger[0]->ActiveSelf()) << "the holes wake one frame after the shot";

    s.rt.RunFrames(1);
    EXPECT_TRUE(hole.Trigger[0]->ActiveSelf());
    EXPECT_TRUE(hole.Trigger[1]->ActiveSelf());
    EXPECT_FALSE(hole.IsTransferring());
}

TEST(GimmicksHoleGimmick, DataMovesTheHolesAndReadsBack) {
    GimmickTestScene s;
    auto& hole = s.Spawn<HoleGimmick>(EGimmickType::Hole, {0, 0}, 0, {1, 1}, HoleData);
    EXPECT_EQ(hole.Hole[1]->GetTransform().LocalPosition(), (Vec3{3, 2, 0}));
    EXPECT_FLOAT_EQ(hole.Hole[1]->GetTransform().LocalEulerAngles().z, 180.0f);

    // The exported text goes into a second gimmick, so a value lost on writing or on reading shows
    // up as a difference between the two exports.
    auto& copy = s.Spawn<HoleGimmick>(EGimmickType::Hole, {0, 0}, 0, {1, 1}, hole.GetData());
    EXPECT_EQ(copy.GetData(), hole.GetData());
    EXPECT_EQ(copy.Hole[0]->GetTransform().LocalPosition(), (Vec3{-3, 0, 0}));

    // Damaged data leaves the template's holes where they were.
    auto& plain = s.Spawn<HoleGimmick>(EGimmickType::Hole, {0, 0});
    const Vec3 before = plain.Hole[0]->GetTransform().LocalPosition();
    // HoleA's position is valid here, but Move is text. Nothing may be applied in part: the hole
    // must not go to (1, 1).
    plain.SetData(R"({"HoleA":{"LocalPosition":{"x":1,"y":1}},"Move":"slow","Delay":0.3,"Power":240})");
    EXPECT_EQ(plain.Hole[0]->GetTransform().LocalPosition(), before);
    EXPECT_FLOAT_EQ(plain.MoveDuration, 1.2f);
}
