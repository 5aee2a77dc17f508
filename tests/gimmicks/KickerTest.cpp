/*
 * Throws balls at slopes, bars and round bumpers and checks where they go and how fast. A slope
 * sends the ball along its face normal, a bar mirrors the path, and a bumper pushes along the line
 * from its centre; the speed becomes the incoming speed times the bounciness. The count of bounce
 * sounds tells that a kick happened and that it happened once. Each case builds its own scene, so
 * sounds and positions don't carry over to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gimmicks/GimmickTestScene.h"
#include "gimmicks/LinearGimmick.h"
#include "gimmicks/RoundGimmick.h"
#include "gimmicks/SlopeGimmick.h"
#include "platform/physics/CircleCollider.h"

using namespace Quorvel;
using namespace Quorvel::Engine;
using namespace Quorvel::Testing;

namespace {

// Turns v counter-clockwise: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    const float c = std::cos(degrees * Deg2Rad);
    const float s = std::sin(degrees * Deg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Compares unit vectors part by part; 2e-3 allows an error of roughly a tenth of a degree. The
// text names the failing case, which a loop would otherwise hide.
void ExpectDirection(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 2e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 2e-3f) << what;
}

}  // namespace

TEST(GimmicksSlopeGimmick, KicksStraightOffTheFaceAtAnyIncomingAngle) {
    struct Case {
        EGimmickType type;
        Vec2 scale;
        float rotation;
        Vec2 normal;  // the face's outward normal in the world
    };
    const float r2 = std::sqrt(0.5f);
    // The normals are worked out by hand. Scale x of -1 turns (r2, r2) into (-r2, r2), and a
    // quarter turn gives the same vector, so mirroring and rotation are tested separately. For
    // Slope60 the normal is (cos 30, sin 30).
    const Case cases[] = {
        {EGimmickType::Slope45, {1, 1}, 0, {r2, r2}},
        {EGimmickType::Slope45, {-1, 1}, 0, {-r2, r2}},  // mirrored for the right side
        {EGimmickType::Slope45, {1, 1}, 90, {-r2, r2}},
        {EGimmickType::Slope60, {1, 1}, 0, {0.866f, 0.5f}},
    };
    const float speed = 12.0f;
    const float bounciness = 1.1f;
    for (const Case& c : cases) {
        for (float incoming : {-60.0f, -30.0f, 0.0f, 40.0f, 65.0f}) {
            const std::string what = std::string(EnumName(c.type)) + " scale x " + std::to_string(c.scale.x) +
                                     " rotation " + std::to_string(c.rotation) + " incoming " +
                                     std::to_string(incoming);
            GimmickTestScene s;
            auto& slope = s.Spawn<SlopeGimmick>(c.type, {0, 0}, c.rotation, c.scale, "", bounciness);
            // Read in world space after the spawn, so the end points already include the case's
            // scale and rotation.
            const Vec2 a = slope.PointA->GetTransform().Position().XY();
            const Vec2 b = slope.PointB->GetTransform().Position().XY();
            const Vec2 target = (a + b) / 2.0f;
            // At 0 degrees the ball runs straight against the normal. The angles stay below 90, so
            // it still closes in on the face; at 65 degrees about 0.42 of its speed points into
            // it.
            const Vec2 travel = Rotate(-c.normal, incoming);
            // Backing up two units along the path makes the ball arrive at the middle of the face
            // whatever the angle.
            s.Launch(target - travel * 2.0f, travel * speed);
            ASSERT_TRUE(s.RunUntil([&] { return s.Count(EClip::SFX_GimmickSlope45Bound) > 0; }, 60)) << what;

            // The ball leaves along the normal at the incoming speed x Bounciness.
            s.Steps(1);
            // A plain mirror bounce would meet this only for the head-on case; at the other four
            // angles it shows that the incoming direction is dropped.
            ExpectDirection(s.body.Velocity().Normalized(), c.normal, what);
            // 12 x 1.1 = 13.2 for all angles, so a glancing hit loses no speed.
            EXPECT_NEAR(s.body.Velocity().Length(), speed * bounciness, 0.05f) << what;
            EXPECT_EQ(s.Count(EClip::SFX_GimmickSlope45Bound), 1) << what;
        }
    }
}

TEST(GimmicksLinearGimmick, MirrorsTheBallOffTheSideItHitsAndPunchesThatSide) {
    struct Case {
        const char* what;
        float rotation;
        Vec2 start;
        Vec2 travel;
        Vec2 leaves;
        int side;  // the anchor that moves
    };
    const float r2 = std::sqrt(0.5f);
    // Each exit is the path with the part across the bar reversed. On the right side x flips, so
    // (-r2, -r2) becomes (r2, -r2). Turned by 90 degrees, side 1 faces up and y flips instead,
    // giving (-r2, r2).
    const Case cases[] = {
        {"right side at 45", 0, {2, 1.5f}, {-r2, -r2}, {r2, -r2}, 1},
        {"left side at 45", 0, {-2, 1.5f}, {r2, -r2}, {-r2, -r2}, 0},
        {"turned bar, upper side", 90, {1.5f, 2}, {-r2, -r2}, {-r2, r2}, 1},
    };
    for (const Case& c : cases) {
        GimmickTestScene s;
        // The data of a bar is just its length as text.
        auto& bar = s.Spawn<LinearGimmick>(EGimmickType::Linear, {0, 0}, c.rotation, {1, 1}, "4.0", 1.2f);
        EXPECT_FLOAT_EQ(bar.BodyLength, 4.0f);
        s.Launch(c.start, c.travel * 10.0f);
        ASSERT_TRUE(s.RunUntil([&] { return s.Count(EClip::SFX_GimmickLinearBound) > 0; }, 60)) << c.what;
        ExpectDirection(s.body.Velocity().Normalized(), c.leaves, c.what);
        EXPECT_NEAR(s.body.Velocity().Length(), 10.0f * 1.2f, 0.05f) << c.what;

        // The punch first swings the hit side outwards; the other side stays.
        Transform& hit = bar.Anchor[static_cast<std::size_t>(c.side)]->GetTransform();
        // There are two sides, 0 and 1, so 1 - side is the opposite one.
        Transform& other = bar.Anchor[static_cast<std::size_t>(1 - c.side)]->GetTransform();
        // Waits for a visible swing, as the anchor need not have moved yet when the sound plays.
        // Local x lies across the bar, so the same check works for the turned one.
        ASSERT_TRUE(s.RunUntil([&] { return std::fabs(hit.LocalPosition().x) > 0.01f; }, 10)) << c.what;
        // Outwards is +x for side 1 and -x for side 0; the sign change lets one comparison serve
        // both.
        EXPECT_GT(c.side == 1 ? hit.LocalPosition().x : -hit.LocalPosition().x, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(other.LocalPosition().x, 0.0f) << c.what;
        s.rt.RunFrames(20);
        EXPECT_FLOAT_EQ(hit.LocalPosition().x, 0.0f) << c.what << ": back at rest after the punch";
    }
}

TEST(GimmicksLinearGimmick, LengthResizesSpritesAndColliders) {
    GimmickTestScene s;
    auto& bar = s.Spawn<LinearGimmick>(EGimmickType::Linear, {0, 0}, 0, {1, 1}, "5.5");
    EXPECT_FLOAT_EQ(bar.BodyRenderer->Shape.Size.y, 5.5f);
    EXPECT_FLOAT_EQ(bar.BodyCollider->Size().y, 5.5f);
    // The parts don't share one length or axis: at 5.5 the bars are 0.4 shorter and measured on x,
    // while the glow and the triggers are 0.46 shorter, the triggers on y.
    for (const auto& r : bar.BarRenderer) EXPECT_FLOAT_EQ(r->Shape.Size.x, 5.1f);
    for (const auto& r : bar.GlowRenderer) EXPECT_FLOAT_EQ(r->Shape.Size.x, 5.04f);
    for (const auto& t : bar.TriggerCollider) EXPECT_FLOAT_EQ(t->Size().y, 5.04f);
    EXPECT_EQ(bar.GetData(), "5.5");
    // A side index other than 0 or 1 has no face.
    EXPECT_EQ(bar.FaceNormal(2), Vec2{});
}

TEST(GimmicksRoundGimmick, KicksOnlyBallsAndClonesAwayFromTheCentre) {
    struct Case {
        const char* what;
        int kicks;
    };
    const Case cases[] = {
        {"main ball", 1}, {"clone ball", 1}, {"weapon", 0},  // reaches the bumper, is thrown nowhere, plays nothing
    };
    for (const Case& c : cases) {
        GimmickTestScene s;
        s.Spawn<RoundGimmick>(EGimmickType::Round, {0, 0}, 0, {1, 1}, "", 1.3f);
        // Points at the main ball unless the case swaps in another body; the checks below read
        // whichever one was launched.
        Body2D* mover = &s.body;
        // The names are C strings, so one side is made a std::string to compare the text and not
        // the pointers.
        if (c.what == std::string("clone ball")) {
            mover = Instantiate(BallTemplateNames::CloneBall)->GetComponent<Body2D>();
        } else if (c.what == std::string("weapon")) {
            GameObject& weapon = s.rt.GetScene().CreateObject("Weapon");
            weapon.SetLayer(LayerIndex(ELayer::Weapon));
            weapon.AddComponent<CircleCollider>(0.25f);
            mover = &weapon.AddComponent<Body2D>();
        }
        // Off-centre: the kick follows the line from the centre, not the path.
        GimmickTestScene::Launch(*mover, {-3, 0.5f}, {8, 0});
        // A fixed number of steps, because the weapon never plays the sound that a wait could look
        // for.
        s.Steps(40);
        EXPECT_EQ(s.Count(EClip::SFX_GimmickRoundBound), c.kicks) << c.what;
        if (c.kicks == 0) continue;
        const Vec2 leaves = mover->Velocity().Normalized();
        // With contact at distance R from the centre the exit is about (-x, 0.5) / R. For R = 1.5
        // that is (-0.94, 0.33), while a ball thrown straight back along its path would have y = 0
        // and fail.
        EXPECT_LT(leaves.x, -0.85f) << c.what;
        EXPECT_GT(leaves.y, 0.2f) << c.what;
        EXPECT_NEAR(mover->Velocity().Length(), 8.0f * 1.3f, 0.05f) << c.what;
    }
}

TEST(GimmicksKickers, AFastBallIsThrownTheSameWayAtFullSpeed) {
    // At 50 units/s the ball reaches the solid part before its zone reports it.
    const float r2 = std::sqrt(0.5f);
    struct Case {
        const char* what;
        EGimmickType type;
        Vec2 travel;
        Vec2 leaves;
    };
    const Case cases[] = {
        {"slope, head on", EGimmickType::Slope45, {-r2, -r2}, {r2, r2}},
        {"slope, glancing", EGimmickType::Slope45, {-1, 0}, {r2, r2}},
        {"bar, right side at 45", EGimmickType::Linear, {-r2, -r2}, {r2, -r2}},
    };
    for (const Case& c : cases) {
        GimmickTestScene s;
        // Bounciness 1 keeps the expected speed at the launch speed of 50, so any speed lost on
        // the solid part shows up.
        s.Spawn(c.type, {0, 0}, 0, {1, 1}, c.type == EGimmickType::Linear ? "4.0" : "", 1.0f);
        const Vec2 target = c.type == EGimmickType::Linear ? Vec2{0.25f, 0} : Vec2{0.4f, 0.4f};
        // Six units at 50 units/s take 0.12 s; the steps that follow must cover both the approach
        // and the kick.
        s.Launch(target - c.travel * 6.0f, c.travel * 50.0f);
        s.Steps(12);
        ExpectDirection(s.body.Velocity().Normalized(), c.leaves, c.what);
        EXPECT_NEAR(s.body.Velocity().Length(), 50.0f, 1.0f) << c.what;
        // Counts clips of every kind, so an extra sound of another type fails as well.
        EXPECT_EQ(s.clips.size(), 1u) << c.what << ": one kick";
    }
}
