/*
 * Runs small physics scenes and checks which contact hooks reach the two objects, in what order
 * and with what data. A ContactSpy on one or both objects logs hooks as strings while the scene
 * steps, and the checks then count or search that log. The balls fly without gravity, so distance,
 * speed and the 0.02 s step decide when a contact begins and ends. Two tests load the game's own
 * layer file; the other three keep default settings and leave their objects on layer 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/ContentPaths.h"
#include "platform/physics/PhysicsTestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {

// Gives the position of the first match, or -1 when there is none. Since -1 sorts before real
// positions, an "earlier than" check also needs proof that the left-hand event is present.
int IndexOf(const std::vector<std::string>& events, const std::string& e) {
    auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
}

PhysicsSettings GameSettings() {
    return PhysicsSettings::LoadFile(ContentPath("physics.json").string());
}

}  // namespace

TEST(PhysicsContacts, SolidContactEntersStaysAndExitsOnBothSides) {
    PhysicsScene s;
    Body2D& ball = s.Ball("ball", {0, 0}, {5, 0});
    auto& ballSpy = ball.Owner().AddComponent<ContactSpy>();
    // The near face is at x = 2 - 0.25 = 1.75, so the ball of radius 0.25 touches once its centre
    // reaches 1.5. That takes 0.3 s, or about 15 steps, leaving roughly 15 of the 30 for stays.
    BoxCollider& wall = s.Wall("wall", {2, 0}, {0.5f, 4});
    auto& wallSpy = wall.Owner().AddComponent<ContactSpy>();
    // Contact hooks reach components switched off with SetEnabled(false) too.
    auto& disabledSpy = wall.Owner().AddComponent<ContactSpy>();
    disabledSpy.SetEnabled(false);

    s.Steps(30);
    ASSERT_EQ(ballSpy.Count("CollisionEnter:wall"), 1);
    EXPECT_EQ(wallSpy.Count("CollisionEnter:ball"), 1);
    EXPECT_EQ(disabledSpy.Count("CollisionEnter:ball"), 1);
    EXPECT_GT(ballSpy.Count("CollisionStay:wall"), 5);

    // This refers into the spy's vector, which grows with each collision hook, so it must be read
    // before the scene steps again. The count asserted above keeps front() off an empty vector.
    const Collision2D& hit = ballSpy.collisions.front();
    EXPECT_EQ(hit.OtherCollider, &wall);
    EXPECT_EQ(hit.ThisCollider, ball.GetComponent<Collider2D>());
    ASSERT_GE(hit.ContactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).Normal.x, -1.0f, 1e-3f);  // the wall pushes the ball back
    EXPECT_NEAR(hit.GetContact(0).Point.x, 1.75f, 0.05f);
    // Relative velocity is the other side's minus this side's: 0 - 5 = -5 for the ball, 5 - 0 = 5
    // for the wall.
    EXPECT_NEAR(hit.RelativeVelocity.x, -5.0f, 0.2f);  // taken before the solver stopped the ball
    EXPECT_NEAR(wallSpy.collisions.front().GetContact(0).Normal.x, 1.0f, 1e-3f);
    EXPECT_NEAR(wallSpy.collisions.front().RelativeVelocity.x, 5.0f, 0.2f);

    // Five steps at 5 units/s take the ball about 0.5 units away from the face, enough to end the
    // contact.
    ball.SetVelocity({-5, 0});
    s.Steps(5);
    EXPECT_EQ(ballSpy.Count("CollisionExit:wall"), 1);
    EXPECT_EQ(wallSpy.Count("CollisionExit:ball"), 1);
    EXPECT_LT(IndexOf(ballSpy.events, "CollisionEnter:wall"), IndexOf(ballSpy.events, "CollisionStay:wall"));
    EXPECT_EQ(ballSpy.events.back(), "CollisionExit:wall");
}

TEST(PhysicsContacts, TriggerReportsEnterThenStayEveryStepThenExit) {
    PhysicsScene s;
    Body2D& ball = s.Ball("ball", {0, 0}, {5, 0});
    auto& ballSpy = ball.Owner().AddComponent<ContactSpy>();
    auto& zone = s.Wall("zone", {3, 0}, {2, 2}, 0, true);
    auto& zoneSpy = zone.Owner().AddComponent<ContactSpy>();

    // The ball overlaps the zone while its centre runs from 1.75 to 4.25, the zone's span of 2 to
    // 4 widened by the radius. 100 steps carry it 10 units, so both enter and exit fall within the
    // run.
    s.Steps(100);
    EXPECT_EQ(zoneSpy.Count("TriggerEnter:ball"), 1);
    EXPECT_EQ(zoneSpy.Count("TriggerExit:ball"), 1);
    EXPECT_EQ(ballSpy.Count("TriggerEnter:zone"), 1);
    EXPECT_EQ(ballSpy.Count("TriggerExit:zone"), 1);
    // Overlapping for 2.5 units at 5 units/s: about 25 steps of 0.02 s.
    EXPECT_NEAR(zoneSpy.Count("TriggerStay:ball"), 24, 2);
    EXPECT_EQ(zoneSpy.events.front(), "TriggerEnter:ball");
    EXPECT_EQ(zoneSpy.events.back(), "TriggerExit:ball");
    EXPECT_NEAR(ball.Velocity().x, 5.0f, 1e-4f) << "a trigger never pushes";
}

TEST(PhysicsContacts, LayerMatrixDecidesWhichSolidsAndTriggersMeet) {
    struct Case {
        const char* mover;
        const char* target;
        bool trigger;
        bool meets;
    };
    const Case cases[] = {
        {"Ball", "Solid", false, true},      {"Ball", "Judge", true, true},       {"Ball", "Enemy", false, true},
        {"Ball", "Flipper", false, true},    {"Pass", "Enemy", false, true},      {"Clone", "Solid", false, true},
        {"Weapon", "Enemy", true, true},     {"Ghost", "Detector", true, true},   {"Weapon", "Detector", true, true},
        {"Ball", "Weapon", true, false},     {"Clone", "Ball", false, false},     {"Ghost", "Solid", false, false},
        {"Air", "Solid", false, false},      {"Air", "Enemy", true, false},       {"Ball", "Air", false, false},
        {"Unvisible", "Judge", true, false}, {"CutScene", "Solid", false, false}, {"Weapon", "Flipper", false, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps bodies and events of earlier cases out of the counts.
        PhysicsScene s(GameSettings());
        const PhysicsLayers& layers = s.physics.Layers();
        ASSERT_GE(layers.NameToLayer(c.mover), 0) << c.mover;
        Body2D& mover = s.Ball("mover", {0, 0}, {10, 0}, 0.25f, layers.NameToLayer(c.mover));
        auto& spy = mover.Owner().AddComponent<ContactSpy>();
        s.Wall("target", {2, 0}, {0.5f, 2}, layers.NameToLayer(c.target), c.trigger);
        // 20 steps at 10 units/s cover 4 units. Contact can start at centre x = 1.5 and overlap
        // ends at 2.5, so an unhindered mover finishes well past the target.
        s.Steps(20);
        const int met = spy.Count(c.trigger ? "TriggerEnter:target" : "CollisionEnter:target");
        EXPECT_EQ(met, c.meets ? 1 : 0) << c.mover << " against " << c.target;
        EXPECT_EQ(layers.LayersCollide(layers.NameToLayer(c.mover), layers.NameToLayer(c.target)), c.meets);
        if (!c.meets) {
            // An empty log also rules out stays, exits and hooks of the other kind, which the
            // count above would miss.
            EXPECT_TRUE(spy.events.empty()) << c.mover << " against " << c.target;
            EXPECT_GT(mover.Position().x, 2.5f) << "passed through";
        }
    }
}

TEST(PhysicsContacts, LayerChangeAtRunTimeRefiltersTheFixtures) {
    PhysicsScene s(GameSettings());
    const PhysicsLayers& layers = s.physics.Layers();
    // The ball rests at the zone's centre, so each enter or exit below can come only from the
    // layer change, not from movement.
    Body2D& ball = s.Ball("ball", {0, 0}, {0, 0}, 0.25f, layers.NameToLayer("Ball"));
    auto& zone = s.Wall("zone", {0, 0}, {2, 2}, layers.NameToLayer("Judge"), true);
    auto& spy = zone.Owner().AddComponent<ContactSpy>();
    s.Steps(3);
    ASSERT_EQ(spy.Count("TriggerEnter:ball"), 1);

    ball.Owner().SetLayer(layers.NameToLayer("Air"));
    s.Steps(3);
    EXPECT_EQ(spy.Count("TriggerExit:ball"), 1);
    // Clearing here limits the next check to the steps that follow, and lets the later enter count
    // start again from zero.
    spy.events.clear();
    s.Steps(3);
    EXPECT_TRUE(spy.events.empty()) << "no stays while on a layer the zone ignores";

    ball.Owner().SetLayer(layers.NameToLayer("Pass"));
    s.Steps(2);
    EXPECT_EQ(spy.Count("TriggerEnter:ball"), 1);
}

TEST(PhysicsContacts, HandlersMayDestroyAndDeactivateDuringDelivery) {
    // The first receiver destroys the ball and switches its own object off;
    // later receivers and events must cope with both.
    struct Destroyer : Component {
        void OnCollisionEnter(const Collision2D& c) override {
            c.Other->Destroy();
            Owner().SetActive(false);
        }
    };
    PhysicsScene s;
    Body2D& ball = s.Ball("ball", {0, 0}, {10, 0});
    auto& ballSpy = ball.Owner().AddComponent<ContactSpy>();
    // Once the ball is destroyed, the plain references to its components must not be used, so its
    // fate is read through this Ref.
    Ref<GameObject> ballRef(ball.Owner());
    auto& wall = s.Wall("wall", {1, 0}, {0.5f, 2});
    // Must be added before the spy: the test relies on this component getting the hook first and
    // switching the wall off before the spy's turn.
    wall.Owner().AddComponent<Destroyer>();
    auto& wallSpy = wall.Owner().AddComponent<ContactSpy>();
    s.Steps(20);
    EXPECT_TRUE(ballRef.IsNull());
    EXPECT_TRUE(wallSpy.events.empty()) << "the wall went inactive before its second component";
    (void)ballSpy;
    EXPECT_FALSE(wall.IsInWorld());
}
