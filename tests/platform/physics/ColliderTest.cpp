/*
 * Checks collider geometry by asking the world about it: polygon splitting and its error messages,
 * shapes after changes of size, scale or body, two-sided edges, layer filters, degenerate rays and
 * the point effector. Polygon splitting is tested directly on lists of corners, while most other
 * tests place objects in a PhysicsScene, step it so the shapes take their place, and compare ray,
 * overlap and closest-point answers with distances worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/PolygonDecomposition.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {
// Signed area by the shoelace sum, with the last corner joined back to the first.
// Counter-clockwise paths come out positive and clockwise ones negative: the clockwise L below
// sums to -6 and gives -3.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * a;
}

// Alternates corners at radius 3 and radius 1, so every second corner is a notch. Five tips make
// ten corners, 36 degrees apart.
std::vector<Vec2> Star(int tips) {
    std::vector<Vec2> p;
    for (int i = 0; i < tips * 2; ++i) p.push_back(Vec2::FromAngle(180.0f * i / tips) * (i % 2 ? 1.0f : 3.0f));
    return p;
}
}  // namespace

TEST(PhysicsPolygon, ConcaveShapesSplitIntoConvexPiecesOfAtMostEight) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
    };
    std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    std::vector<Vec2> rounded;  // a 16-corner rounded rectangle
    const float w = 2, h = 1;
    for (Vec2 q : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        // Mirroring across one axis reverses the direction of the four corner points, so in those
        // two quadrants they are taken backwards to keep the outline running one way round.
        const bool flip = q.x * q.y < 0;
        Vec2 corner[4] = {{w - 0.25f, h}, {w - 0.15f, h - 0.05f}, {w - 0.05f, h - 0.15f}, {w, h - 0.25f}};
        for (int i = 0; i < 4; ++i) {
            Vec2 c = corner[flip ? 3 - i : i];
            rounded.push_back({c.x * q.x, c.y * q.y});
        }
    }
    const Case cases[] = {
        {"clockwise L", clockwiseL},
        {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"star", Star(5)},
        {"rounded wall", rounded},
        {"with a straight run", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        PolygonDecomposition split = PolygonDecomposition::Split(c.path);
        EXPECT_TRUE(split.Error.empty()) << c.name << ": " << split.Error;
        // Pieces that leave a gap or overlap change this sum. The U, for example, must come to 9 -
        // 2 = 7.
        float total = 0;
        for (const auto& piece : split.Pieces) {
            EXPECT_GE(piece.size(), 3u) << c.name;
            EXPECT_LE(piece.size(), 8u) << c.name;
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
                // The cross product of two successive edges is negative where the outline turns
                // right. The small allowance admits corners on a straight line despite rounding.
                EXPECT_GE(Vec2::Cross(b - a, d - b), -1e-5f) << c.name << ": piece not convex";
            }
            total += Area(piece);
        }
        // The path may be clockwise, hence the absolute value, but the pieces are summed with
        // their sign and so must come out counter-clockwise.
        EXPECT_NEAR(total, std::fabs(Area(c.path)), 1e-3f) << c.name;
    }
    // Three is the least possible here: every cut adds two corners, so two pieces would share 18
    // while holding at most 16.
    EXPECT_LE(PolygonDecomposition::Split(rounded).Pieces.size(), 3u) << "16 corners need few pieces";
}

TEST(PhysicsPolygon, BadPathsAreLoggedAndNeverCrash) {
    PhysicsScene s;
    auto& poly = s.Object("wall", {0, 0}).AddComponent<PolygonCollider>();
    LogCapture log;
    // This path crosses itself yet encloses a signed area of 4, so it is the crossing that must be
    // reported and not a lack of area.
    poly.SetPath({{0, 0}, {4, 0}, {4, 3}, {2, -1}, {0, 3}});  // its edges cross
    EXPECT_TRUE(log.Contains(LogLevel::Error, "polygon collider on 'wall'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "crosses itself"));
    // Cleared between paths, so that each message can only come from the path just set.
    log.Clear();
    // The two halves wind in opposite directions and cancel to exactly zero.
    poly.SetPath({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // a bow tie: no area
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no area"));
    log.Clear();
    poly.SetPath({{0, 0}, {1, 1}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fewer than 3"));
    s.Steps(2);
}

TEST(PhysicsPolygon, ConcaveNotchStaysOpen) {
    PhysicsScene s;
    auto& u = s.Object("u", {0, 0})
                  .AddComponent<PolygonCollider>(
                      std::vector<Vec2>{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    s.Steps(1);
    // Down into the notch the ray meets its floor at y = 1, not the hull's top at 3.
    RaycastHit2D hit = s.physics.Raycast({1.5f, 5}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Collider, &u);
    EXPECT_NEAR(hit.Point.y, 1.0f, 0.02f);
    EXPECT_NEAR(hit.Distance, 4.0f, 0.02f);
}

TEST(PhysicsCollider, ShapesFollowSizeScaleAndTheirBody) {
    PhysicsScene s;
    GameObject& o = s.Object("thing", {0, 0});
    auto& circle = o.AddComponent<CircleCollider>(0.5f);
    s.Steps(1);
    // The ray starts at x = 5 and runs left, so its length is 5 minus the shape's right edge: 4.5
    // for a radius of 0.5.
    auto distanceFromRight = [&] { return s.physics.Raycast({5, 0}, {-1, 0}).Distance; };
    EXPECT_NEAR(distanceFromRight(), 4.5f, 0.02f);
    circle.SetRadius(1.0f);
    // No step lies between the new radius and this ray: the change must show in queries at once.
    EXPECT_NEAR(distanceFromRight(), 4.0f, 0.02f);
    o.GetTransform().SetLocalScale({2, 1, 1});  // circles take the larger scale
    s.Steps(1);
    // The radius of 1 doubles with the larger scale, which puts the edge at x = 2.
    EXPECT_NEAR(distanceFromRight(), 3.0f, 0.02f);

    // A capsule is round at its ends: 2 wide, 4 tall.
    GameObject& c = s.Object("capsule", {0, 10});
    c.AddComponent<CapsuleCollider>(Vec2{2, 4}, CapsuleDirection::Vertical);
    s.Steps(1);
    EXPECT_NEAR(s.physics.Raycast({0, 15}, {0, -1}).Point.y, 12.0f, 0.02f);
    // The upper cap is a circle of radius 1 around (0, 11); at x = 0.8 its height is the root of
    // 0.36, so the ray stops at y = 11.6.
    EXPECT_NEAR(s.physics.Raycast({0.8f, 15}, {0, -1}).Point.y, 11.0f + std::sqrt(1.0f - 0.64f), 0.02f);
    EXPECT_NEAR(s.physics.Raycast({5, 10}, {-1, 0}).Point.x, 1.0f, 0.02f);

    // A collider on a child object joins the parent's body; a body added later collects colliders.
    GameObject& parent = s.Object("parent", {20, 0});
    GameObject& child = s.rt.GetScene().CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    auto& childBox = child.AddComponent<BoxCollider>();
    EXPECT_EQ(childBox.AttachedBody(), nullptr);
    auto& body = parent.AddComponent<Body2D>(BodyType::Kinematic);  // turns about its origin
    // Adding the body takes over the child's collider at once, without waiting for a step.
    EXPECT_EQ(childBox.AttachedBody(), &body);
    body.SetAngularVelocity(90);
    s.Steps(50);  // a quarter turn carries the child from +x to +y
    EXPECT_NEAR(child.GetTransform().Position().x, 20.0f, 0.05f);
    EXPECT_NEAR(child.GetTransform().Position().y, 1.0f, 0.05f);
    EXPECT_EQ(s.physics.OverlapPoint({20, 1}), &childBox);
    // Moved on its body while the body turns: the shape goes where the child now sits.
    child.GetTransform().SetLocalPosition({2, 0, 0});
    s.Steps(1);
    // The parent turns a further 1.8 degrees in this step, which shifts the box by only about 0.06
    // units, so the point stays inside it.
    EXPECT_EQ(s.physics.OverlapPoint({20, 2}), &childBox);
    // The box now spans about 1.5 to 2.5 above the parent, so its old place must be empty.
    EXPECT_EQ(s.physics.OverlapPoint({20, 1}), nullptr);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    s.Steps(1);
    body.Destroy();
    s.Steps(2);
    EXPECT_EQ(childBox.AttachedBody(), nullptr);
    EXPECT_EQ(s.physics.OverlapPoint({20, 1}), &childBox) << "back on a body of its own where it stood";
}

TEST(PhysicsCollider, EdgesAreTwoSidedAndQueriesFilterByLayer) {
    PhysicsScene s;
    auto& edge = s.Object("edge", {0, 0}).AddComponent<EdgeCollider>(std::vector<Vec2>{{-2, 0}, {2, 0}}, false);
    Body2D& below = s.Ball("below", {0, -2}, {0, 10});
    Body2D& above = s.Ball("above", {1, 2}, {0, -10});
    // Both balls start 2 units away and would travel 4 in these 20 steps, so without the edge each
    // would end on the opposite side.
    s.Steps(20);
    EXPECT_LT(below.Position().y, 0.0f);
    EXPECT_GT(above.Position().y, 0.0f);
    EXPECT_EQ(s.physics.Raycast({0, 5}, {0, -1}, 10).Collider, &edge);
    GameObject& solid = s.Object("solid", {10, 0}, 8);
    auto& box = solid.AddComponent<BoxCollider>();
    s.Steps(1);
    EXPECT_EQ(s.physics.OverlapCircle({10, 0}, 1, 1u << 8), &box);
    EXPECT_EQ(s.physics.OverlapCircle({10, 0}, 1, 1u << 9), nullptr);
    // Without a layer mask the circle meets all four shapes in the scene: the edge, both balls and
    // the box.
    EXPECT_EQ(s.physics.OverlapCircleAll({5, 0}, 10).size(), 4u);
    EXPECT_NEAR(box.ClosestPoint({12, 0}).x, 10.5f, 0.02f);
    // A point already inside the collider is its own closest point.
    EXPECT_EQ(box.ClosestPoint({10.1f, 0.1f}), (Vec2{10.1f, 0.1f}));
}

// A ray whose two ends round to the same float point has no direction: Box2D would assert on it, so the
// query must answer "nothing hit" instead, while a short ray that does have length still works.
TEST(PhysicsRaycast, RaysWithoutLengthMeetNothing) {
    PhysicsScene s;
    s.Wall("near", {0, 0}, {2, 2});
    // Near 20000 neighbouring floats are about 0.002 apart, so adding 1e-4 to the origin changes
    // nothing, although the same ray near zero would have length.
    s.Wall("far", {20000, 0}, {2, 2});
    s.Steps(1);
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        Vec2 origin;
        Vec2 direction;
        float distance;
    };
    // The origins that are numbers lie inside one of the two walls, so a miss cannot be put down
    // to empty space around the ray.
    for (const Case& c :
         {Case{"a distance below float resolution", {0.5f, 0.5f}, {1, 0}, 1e-30f},
          Case{"a short distance far from the origin", {20000.0f, 0.5f}, {1, 0}, 1e-4f},
          Case{"a zero distance", {0.5f, 0.5f}, {1, 0}, 0.0f}, Case{"a negative distance", {0.5f, 0.5f}, {1, 0}, -1.0f},
          Case{"no direction", {0.5f, 0.5f}, {0, 0}, 5.0f},
          Case{"a direction that is not a number", {0.5f, 0.5f}, {nan, 0}, 5.0f},
          Case{"an origin that is not a number", {nan, 0.5f}, {1, 0}, 5.0f}}) {
        EXPECT_FALSE(s.physics.Raycast(c.origin, c.direction, c.distance)) << c.what;
    }
    const RaycastHit2D shortRay = s.physics.Raycast({-1.2f, 0}, {1, 0}, 0.3f);
    ASSERT_TRUE(shortRay) << "a ray of 0.3 from 0.2 outside the box reaches it";
    EXPECT_NEAR(shortRay.Distance, 0.2f, 0.01f);
}

TEST(PhysicsPointEffector, PushesBodiesInsideItsTriggerByDistance) {
    PhysicsScene s;
    GameObject& fan = s.Object("fan", {0, 0});
    fan.AddComponent<BoxCollider>(Vec2{20, 2}).SetTrigger(true);
    auto& field = fan.AddComponent<PointEffector2D>();
    field.ForceMagnitude = 10;
    field.Falloff = EffectorFalloff::GrowToMax;
    field.MaxDistance = 5;
    // The force grows in proportion to distance up to MaxDistance and stays there: 2.5 of 5 gives
    // half of 10, while 7 is capped at the full 10 and points away from the centre.
    EXPECT_NEAR(field.ForceAt({0, 0}).Length(), 0.0f, 1e-5f);
    EXPECT_NEAR(field.ForceAt({2.5f, 0}).x, 5.0f, 1e-4f);
    EXPECT_NEAR(field.ForceAt({-7, 0}).x, -10.0f, 1e-4f);
    field.Direction = EffectorDirection::Fixed;
    field.FixedDirection = {0, 1};
    // A fixed direction changes only where the force points; its size still follows the distance,
    // here exactly the maximum.
    EXPECT_NEAR(field.ForceAt({-5, 0}).y, 10.0f, 1e-4f);
    // Back to radial before any step runs, so the ball below is pushed along x.
    field.Direction = EffectorDirection::Radial;

    // Starts at MaxDistance, so the push stays at 10 as the ball moves outwards. The trigger
    // reaches 10 units to each side but only 1 up, which leaves the other ball out.
    Body2D& inside = s.Ball("inside", {5, 0}, {0, 0});
    Body2D& outside = s.Ball("outside", {5, 5}, {0, 0});
    s.Steps(11);
    // 10 units of force on mass 1 for about 10 steps of 0.02 s.
    EXPECT_NEAR(inside.Velocity().x, 2.0f, 0.25f);
    EXPECT_EQ(outside.Velocity(), (Vec2{0, 0}));
}
