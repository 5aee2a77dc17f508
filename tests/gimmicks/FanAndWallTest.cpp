/*
 * Checks the force and the filter of the fan, and the outline, size and data handling of the
 * rectangular wall. The fan tests put resting bodies into the wind without gravity, so any speed
 * they gain is the fan's push. The wall tests compare the collider's path with Outline and probe
 * it with points.
 */
#include <gtest/gtest.h>

#include "gimmicks/FanGimmick.h"
#include "gimmicks/GimmickTestScene.h"
#include "gimmicks/WallRectangleGimmick.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"

using namespace Quorvel;
using namespace Quorvel::Engine;
using namespace Quorvel::Testing;

TEST(GimmicksFanGimmick, PushGrowsFromNothingAtTheFanToFullPowerAtMaxDistance) {
    struct Case {
        float distance;  // from the fan along the wind
        float scale;
        float power;
    };
    // The data sets full power 60 at distance 5. The push is 60 * distance * scale / 5: 2.5 gives
    // 30 at scale 1, and 60 at scale 2.
    const Case cases[] = {
        {0.0f, 1, 0.0f},
        {2.5f, 1, 30.0f},
        {5.0f, 1, 60.0f},
        {2.5f, 2, 60.0f},  // a scaled fan reaches full power sooner
    };
    for (const Case& c : cases) {
        GimmickTestScene s;
        // Turned to blow along +x, as a fan on the left wall.
        s.Spawn<FanGimmick>(EGimmickType::Fan, {0, 0}, -90, {c.scale, c.scale}, R"({"x":60,"y":5})");
        s.Launch({c.distance, 0}, {});
        const std::string what = "distance " + std::to_string(c.distance) + " scale " + std::to_string(c.scale);
        // Waiting for movement would never succeed here, so a fixed number of steps shows that the
        // ball stays at rest.
        if (c.power == 0.0f) {
            s.Steps(10);
            EXPECT_NEAR(s.body.Velocity().Length(), 0.0f, 1e-5f) << what;
            continue;
        }
        // Waits until the wind has taken hold, so that the step measured next has the push in it
        // from start to end.
        ASSERT_TRUE(s.RunUntil([&] { return s.body.Velocity().x > 0.0f; }, 30)) << what;
        // The push of one step, as the force it is.
        const Vec2 before = s.body.Velocity();
        s.Steps(1);
        // Force is mass times the change of speed over the 0.02 s step. A frame of 1/60 s is
        // shorter than a step, so Steps(1) adds exactly one.
        const Vec2 push = (s.body.Velocity() - before) * (s.body.Mass() / 0.02f);
        EXPECT_NEAR(push.x, c.power, c.power * 0.02f) << what;
        EXPECT_NEAR(push.y, 0.0f, 1e-3f) << what;
    }
}

TEST(GimmicksFanGimmick, OnlyBallsAreBlownAndTheSoundPlaysOnEntry) {
    GimmickTestScene s;
    s.Spawn<FanGimmick>(EGimmickType::Fan, {0, 0}, 0, {1, 1}, R"({"x":60,"y":5})");
    GameObject& crate = s.rt.GetScene().CreateObject("Crate");
    crate.AddComponent<CircleCollider>(0.25f);
    auto& crateBody = crate.AddComponent<Body2D>();
    // The crate rests in the same wind as the ball, at the same height and on the other side of
    // the middle, so what differs is that it is no ball.
    GimmickTestScene::Launch(crateBody, {0.5f, 3}, {});
    s.Launch({-0.5f, 3}, {});
    s.Steps(5);
    EXPECT_EQ(crateBody.Velocity(), (Vec2{0, 0})) << "not a ball: not blown";
    EXPECT_GT(s.body.Velocity().y, 0.0f);
    EXPECT_EQ(s.Count(EClip::SFX_GimmickThroughFan), 1) << "the ball's entry, not the crate's";
}

TEST(GimmicksWallRectangleGimmick, OutlineHasSixteenPointsAndHalfUnitSidesAtUnitSize) {
    GimmickTestScene s;
    auto& wall = s.Spawn<WallRectangleGimmick>(EGimmickType::WallRectangle, {0, 0}, 0, {1, 1}, R"({"x":1,"y":1})");
    const std::vector<Vec2>& path = wall.Collider->Path();
    // The indexing below needs all sixteen points, so a wrong count must end the test here.
    ASSERT_EQ(path.size(), 16u);
    // The straight part of each side joins the last point of one corner to the first of the next.
    for (std::size_t side = 0; side < 4; ++side) {
        // Each corner has four points, so corner 0 ends at index 3 and the next begins at 4. The
        // modulo joins point 15 back to point 0.
        const Vec2 from = path[side * 4 + 3];
        const Vec2 to = path[(side * 4 + 4) % 16];
        EXPECT_NEAR(Vec2::Distance(from, to), 0.5f, 1e-5f) << "side " << side;
    }
    // The corner takes 0.25 from each end of a side, which leaves 1 - 2 * 0.25 = 0.5 straight.
    EXPECT_EQ(path.front(), (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(path[3], (Vec2{0.5f, 0.25f}));

    // The collider really has the cut corners.
    s.Steps(1);
    EXPECT_TRUE(wall.Collider->OverlapPoint({0.3f, 0.3f}));
    // This point lies inside the full unit square, so a collider without cut corners would contain
    // it.
    EXPECT_FALSE(wall.Collider->OverlapPoint({0.48f, 0.48f}));
}

TEST(GimmicksWallRectangleGimmick, SizeComesFromDataAndBadSizesAreRefused) {
    GimmickTestScene s;
    auto& wall = s.Spawn<WallRectangleGimmick>(EGimmickType::WallRectangle, {0, 0}, 0, {1, 1}, R"({"x":2.4,"y":0.6})");
    EXPECT_EQ(wall.WallSize, (Vec2{2.4f, 0.6f}));
    EXPECT_EQ(wall.Renderer->Shape.Points, WallRectangleGimmick::Outline({2.4f, 0.6f}));
    EXPECT_EQ(wall.GetData(), R"({"x":2.4,"y":0.6})");

    // Created after the valid data, so that it counts errors from the two refused calls alone.
    LogCapture log;
    wall.SetData(R"({"x":0.2,"y":1})");
    wall.SetData(R"({"x":"wide","y":1})");
    // Refused data must leave the earlier size and the collider's outline untouched; the valid y
    // of 1 is not taken over either.
    EXPECT_EQ(wall.WallSize, (Vec2{2.4f, 0.6f}));
    EXPECT_EQ(wall.Collider->Path(), WallRectangleGimmick::Outline({2.4f, 0.6f}));
    EXPECT_GE(log.Count(LogLevel::Error), 2);
}
