/*
 * Checks the Placement helpers that turn fractions of a turn into directions, flatten vectors and
 * copy a stored placement onto a transform in local space.
 */
#include <gtest/gtest.h>

#include "CoreTestRuntime.h"
#include "framework/Placement.h"
#include "platform/core/Runtime.h"
#include "types/ELayer.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

TEST(FrameworkPlacement, DirectionsVectorsLayersAndPlacement) {
    // Angles count in full turns and wrap: 1.125 is 0.125 after one turn, or 45 degrees, where
    // both parts are the square root of one half.
    const struct {
        float turns;
        Vec2 expected;
    } cases[] = {
        {0.0f, {1, 0}}, {0.25f, {0, 1}}, {0.5f, {-1, 0}}, {0.75f, {0, -1}}, {1.125f, {0.7071068f, 0.7071068f}}};
    for (const auto& c : cases) {
        const Vec2 d = Placement::ToDirection(c.turns);
        EXPECT_NEAR(d.x, c.expected.x, 1e-5f) << c.turns;
        EXPECT_NEAR(d.y, c.expected.y, 1e-5f) << c.turns;
    }
    EXPECT_EQ(Placement::ToVec2({1, 2, 3}), Vec2(1, 2));
    EXPECT_EQ(Placement::ToDepthZero({1, 2, 3}), Vec3(1, 2, 0));
    EXPECT_EQ(LayerIndex(ELayer::Ball), 10);

    CoreTestRuntime rt;
    GameObject& parent = rt.GetScene().CreateObject("parent");
    parent.GetTransform().SetLocalPosition({5, 5, 0});
    GameObject& child = rt.GetScene().CreateObject("child", &parent.GetTransform());
    // A start value unlike the expected one, in z too, shows that depth is really reset. With the
    // parent at (5, 5), a world-space write would leave (-3.5, -7) here.
    child.GetTransform().SetLocalPosition({9, 9, 9});
    struct Stored {
        Vec2 LocalPosition{1.5f, -2};
        Vec3 LocalRotation{0, 0, 30};
        Vec2 LocalScale{2, 3};
    };
    Placement::SetTransformBy(child.GetTransform(), Stored{});
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vec3(1.5f, -2, 0));
    EXPECT_EQ(child.GetTransform().LocalEulerAngles(), Vec3(0, 0, 30));
    EXPECT_EQ(child.GetTransform().LocalScale(), Vec3(2, 3, 1));
}
