/*
 * Fires attackers at cells made of cores, layers, armor plates and weak spots, then checks what
 * broke and which events were raised in which order. EnemyScene holds the runtime, makes cells,
 * parts and attackers, and owns the spy whose list of event names the tests read. Parts are built
 * first, then an attacker is launched and the physics is stepped until something breaks or for a
 * fixed count. Some tests skip the physics and call the damage methods or raise the events
 * directly. The last one swaps the hand-made pieces for the game's own ball and enemy templates.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SeamFakes.h"
#include "ball/BallSeams.h"
#include "ball/BallTemplates.h"
#include "content/ContentDirectory.h"
#include "enemies/EnemySeams.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/EnemyTestScene.h"
#include "enemies/IEnemyPart.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "platform/core/TemplateRegistry.h"
#include "state/GameState.h"

namespace Quorvel {
namespace {

using Testing::CountingAttacker;
using Testing::EnemyScene;

// Position of each name in `events`, -1 when absent.
int At(const std::vector<std::string>& events, const std::string& name) {
    // An absent name gives -1, which is smaller than any position, so an order check alone would
    // accept a missing first event. Callers therefore also check that it is present, by its count
    // or its exact position.
    auto it = std::find(events.begin(), events.end(), name);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
}

TEST(EnemiesEnemyParts, BallBreaksALayerThenPassesThroughItToTheCore) {
    EnemyScene s;
    EnemyCell& cell = s.Cell({0, 0});
    // Core and layer share a center, and the layer's radius of 1.0 encloses the core's 0.5, so
    // from outside the ball meets the layer first.
    auto& core = s.AddPart<EnemyCore>(cell, "core", {0, 0}, 0.5f);
    auto& layer = s.AddPart<EnemyLayer>(cell, "layer", {0, 0}, 1.0f);
    Engine::Body2D& ball = s.Attacker(ELayer::Ball, {0, -3}, {0, 10});
    ball.GetComponent<Engine::CircleCollider>()->SetMaterial({0.0f, 0.8f});

    ASSERT_TRUE(s.StepUntil([&] { return layer.IsBroken(); }));
    EXPECT_FALSE(core.IsBroken());
    // Breaking moves the layer to Air at once, and this change lets the ball through while the
    // object is still active.
    EXPECT_EQ(layer.Owner().Layer(), LayerIndex(ELayer::Air));
    EXPECT_LT(ball.Velocity().y, 0.0f) << "the first contact is solid: the ball bounces off the layer";
    EXPECT_LT(ball.Position().y, -1.0f);
    // The full list is compared, so an early core hit or a second hit on the layer would show up
    // here.
    EXPECT_EQ(s.spy->events, (std::vector<std::string>{"OnHitPart"}));

    // Straight back in while the layer still fades on Air: the ball reaches the core.
    ball.SetPosition({0, -1.6f});
    ball.SetVelocity({0, 10});
    ASSERT_TRUE(s.StepUntil([&] { return core.IsBroken(); }, 30));
    EXPECT_TRUE(layer.Owner().ActiveSelf()) << "still fading when the ball went through";
    // A core hit raises its own event first, then the heart countdown and the death, and the
    // general part event last. The number after OnEnemyDeath is the count of cores still alive.
    EXPECT_EQ(s.spy->events, (std::vector<std::string>{"OnHitPart", "OnHitCore", "DecreaseHeartItemRestCount",
                                                       "OnEnemyDeath:0", "OnHitPart"}));
    // Unlike the layer, the core has no fade and is inactive as soon as it breaks.
    EXPECT_FALSE(core.Owner().ActiveSelf());
    s.rt.RunFrames(30);
    EXPECT_FALSE(layer.Owner().ActiveSelf()) << "a broken layer switches off after its 0.3 s fade";
}

TEST(EnemiesEnemyParts, UnmarkedWeakpointOnArmorBreaksOnlyThatPlate) {
    EnemyScene s;
    EnemyCell& cell = s.Cell({0, 0});
    // The core sits 1.5 units behind the plate, so the ball coming from below meets the plate
    // first.
    auto& core = s.AddPart<EnemyCore>(cell, "core", {0, 1.5f}, 0.5f);
    EnemyWeakpoint* spot = nullptr;
    EnemyArmor& armor = s.AddPlateWithSpot(cell, {0, 0}, &spot);
    s.Attacker(ELayer::Ball, {0, -3}, {0, 10});

    ASSERT_TRUE(s.StepUntil([&] { return armor.IsBroken(); }));
    // Two more frames give a wrongly triggered cell death time to show before the checks that
    // nothing else happened.
    s.rt.RunFrames(2);
    EXPECT_FALSE(core.IsBroken());
    EXPECT_FALSE(cell.IsDeadCell());
    EXPECT_FALSE(armor.Owner().ActiveSelf());
    // Asked through the hierarchy, because the spot counts as gone once its plate is switched off,
    // whatever its own flag says.
    EXPECT_FALSE(spot->Owner().ActiveInHierarchy());
    EXPECT_EQ(s.spy->Count("OnHitPart"), 1);
    // Without a mark the spot is just part of its plate: the hit counts as one part hit and leaves
    // the cell alive.
    EXPECT_EQ(s.spy->Count("OnHitWeakPoint"), 0);
    EXPECT_EQ(s.spy->Count("OnEnemyDeath:0"), 0);
}

TEST(EnemiesEnemyParts, MarkedWeakpointKillsTheCellWithEventsInOrderAndNoCoreHit) {
    EnemyScene s;
    EnemyCell& cell = s.Cell({0, 0});
    auto& core = s.AddPart<EnemyCore>(cell, "core", {0, 1.5f}, 0.5f);
    auto& layer = s.AddPart<EnemyLayer>(cell, "layer", {0, 1.5f}, 1.0f);
    EnemyWeakpoint* spot = nullptr;
    EnemyArmor& armor = s.AddPlateWithSpot(cell, {0, 0}, &spot);
    s.rt.RunFrame();

    // Both layers and armor: exposure picks the armor's spot.
    cell.ExposeWeakpoint();
    ASSERT_TRUE(spot->IsWeakpoint());
    // A marked spot reports Weakpoint as its kind; an unmarked one reports the kind of the part
    // that carries it.
    EXPECT_EQ(spot->GetEnemyPartType(), EEnemyPart::Weakpoint);
    EXPECT_EQ(spot->WeakpointHere->GetTransform().ChildCount(), 1) << "the marker is shown";
    s.Attacker(ELayer::Ball, {0, -3}, {0, 10});

    // The ball never has to reach the core at y 1.5. Hitting the marked spot at y 0 kills the
    // whole cell, and the core breaks along with it.
    ASSERT_TRUE(s.StepUntil([&] { return core.IsBroken(); }));
    EXPECT_TRUE(armor.IsBroken());
    EXPECT_TRUE(layer.IsBroken());
    EXPECT_TRUE(cell.IsDeadCell());
    const auto& e = s.spy->events;
    // The core broke without being hit, so its hit event must be missing although the death event
    // is there.
    EXPECT_EQ(At(e, "OnHitCore"), -1);
    EXPECT_EQ(s.spy->Count("OnHitPart"), 1) << "parts broken with the cell raise no hit of their own";
    const int weak = At(e, "OnHitWeakPoint"), score = At(e, "AddScoreOnWeakpointHit"),
              sound = At(e, "Play:SFX_HitWeakpoint"), heart = At(e, "DecreaseHeartItemRestCount"),
              death = At(e, "OnEnemyDeath:0"), part = At(e, "OnHitPart");
    // Fixing the first event at position 0 makes the chain below sound: each later position must
    // be greater, so none of them can be the -1 of a missing event.
    EXPECT_EQ(weak, 0);
    EXPECT_LT(weak, score);
    EXPECT_LT(score, sound);
    EXPECT_LT(sound, heart);
    EXPECT_LT(heart, death);
    // The general part event closes the list, after the death, just as with a direct core hit.
    EXPECT_EQ(part, static_cast<int>(e.size()) - 1);
}

TEST(EnemiesEnemyParts, ExposureChoosesArmorSpotsWhenBothKindsArePresent) {
    EnemyScene s;
    EnemyCell& cell = s.Cell({0, 0});
    s.AddPart<EnemyCore>(cell, "core", {0, 0}, 0.5f);
    auto& layer = s.AddPart<EnemyLayer>(cell, "layer", {0, 0}, 1.0f);
    auto& layerSpot = s.Object("layerSpot", {1, 0}, &layer.GetTransform()).AddComponent<EnemyWeakpoint>();
    layer.LinkedWeakpoint.emplace_back(&layerSpot);
    s.rt.RunFrame();

    // A layer alone qualifies its own spots.
    cell.ExposeWeakpoint();
    EXPECT_TRUE(layerSpot.IsWeakpoint());

    EnemyWeakpoint* armorSpot = nullptr;
    s.AddPlateWithSpot(cell, {0, -3}, &armorSpot);
    // Repeated because a single pass could be luck. If the choice were an even draw between the
    // two spots, twenty passes in a row would happen about once in a million runs.
    for (int i = 0; i < 20; ++i) {
        layerSpot.Owner().SetActive(false);  // re-enabling resets a spot to plain
        layerSpot.Owner().SetActive(true);
        ASSERT_FALSE(layerSpot.IsWeakpoint());
        cell.ExposeWeakpoint();
        EXPECT_FALSE(layerSpot.IsWeakpoint());
    }
    // This spot is not reset in the loop, so it keeps the mark it was given there.
    EXPECT_TRUE(armorSpot->IsWeakpoint());

    // The event-driven roll: a chance of 1 always exposes, 0 never does.
    armorSpot->Owner().SetActive(false);
    armorSpot->Owner().SetActive(true);
    Events().QV.ExposeWeakpointByRate.Invoke(0.0f);
    EXPECT_FALSE(armorSpot->IsWeakpoint());
    Events().QV.ExposeWeakpointByRate.Invoke(1.0f);
    EXPECT_TRUE(armorSpot->IsWeakpoint());
}

// One attacker against one part, with the expected outcome. The last two numbers tell apart
// attackers that are stopped by the hit and those that spend a penetration to go on.
struct ContactCase {
    const char* name;
    EEnemyPart part;
    ELayer attacker;
    // Whether the attacker's collider is a trigger; the same layer can break a part one way and
    // not the other.
    bool trigger;
    bool breaks;
    int disabled;     // Disable calls on the attacker
    int penetration;  // penetrations taken from the attacker
};

TEST(EnemiesEnemyParts, ContactRulesFollowTheAttackersLayer) {
    // Ghost breaks parts only as a trigger and Ball only as a solid body. Pass spends a
    // penetration on a solid core or layer, but does nothing to armor in either form. A Ghost
    // trigger breaks armor without being disabled, while a Weapon trigger is disabled by it.
    const ContactCase cases[] = {
        {"core/ball", EEnemyPart::Core, ELayer::Ball, false, true, 0, 0},
        {"core/weapon", EEnemyPart::Core, ELayer::Weapon, false, true, 0, 0},
        {"core/clone", EEnemyPart::Core, ELayer::Clone, false, true, 0, 0},
        {"core/pass", EEnemyPart::Core, ELayer::Pass, false, true, 0, 1},
        {"core/weapon trigger", EEnemyPart::Core, ELayer::Weapon, true, true, 1, 0},
        {"core/ghost trigger", EEnemyPart::Core, ELayer::Ghost, true, true, 1, 0},
        {"core/pass trigger", EEnemyPart::Core, ELayer::Pass, true, true, 1, 0},
        {"core/ghost solid", EEnemyPart::Core, ELayer::Ghost, false, false, 0, 0},
        {"core/ball trigger", EEnemyPart::Core, ELayer::Ball, true, false, 0, 0},
        {"layer/pass", EEnemyPart::Layer, ELayer::Pass, false, true, 0, 1},
        {"layer/ghost trigger", EEnemyPart::Layer, ELayer::Ghost, true, true, 1, 0},
        {"armor/ball", EEnemyPart::Armor, ELayer::Ball, false, true, 0, 0},
        {"armor/clone", EEnemyPart::Armor, ELayer::Clone, false, true, 0, 0},
        {"armor/weapon", EEnemyPart::Armor, ELayer::Weapon, false, false, 0, 0},
        {"armor/pass", EEnemyPart::Armor, ELayer::Pass, false, false, 0, 0},
        {"armor/ghost trigger", EEnemyPart::Armor, ELayer::Ghost, true, true, 0, 0},
        {"armor/weapon trigger", EEnemyPart::Armor, ELayer::Weapon, true, true, 1, 0},
        {"armor/pass trigger", EEnemyPart::Armor, ELayer::Pass, true, false, 0, 0},
        {"weakpoint/pass", EEnemyPart::Weakpoint, ELayer::Pass, false, true, 0, 0},
        {"weakpoint/ghost trigger", EEnemyPart::Weakpoint, ELayer::Ghost, true, true, 1, 0},
    };
    for (const ContactCase& c : cases) {
        // A new scene for each row keeps the spy and the penetration count at zero, so every
        // expected number belongs to one contact.
        EnemyScene s;
        EnemyCell& cell = s.Cell({0, 0});
        EnemyParts* target = nullptr;
        switch (c.part) {
            case EEnemyPart::Core:
                target = &s.AddPart<EnemyCore>(cell, "core", {0, 0}, 0.5f);
                break;
            case EEnemyPart::Layer:
                target = &s.AddPart<EnemyLayer>(cell, "layer", {0, 0}, 0.5f);
                break;
            case EEnemyPart::Armor:
            case EEnemyPart::Weakpoint: {
                // The core sits off the attacker's path, which triggers follow through the plate.
                s.AddPart<EnemyCore>(cell, "core", {4, 3}, 0.5f);
                EnemyWeakpoint* spot = nullptr;
                EnemyArmor& armor = s.AddPlateWithSpot(cell, {0, 0}, &spot);
                // Armor cases hit the plate away from its spot.
                if (c.part == EEnemyPart::Armor) spot->Owner().SetActive(false);
                // The weakpoint rows watch the plate as well: their spot is unmarked, so a hit on
                // it shows as a broken plate.
                target = &armor;
                break;
            }
        }
        Engine::Body2D& attacker = s.Attacker(c.attacker, {0, -3}, {0, 10}, c.trigger);
        // Added before the first step so that no Disable call from the contact is missed.
        auto& counter = attacker.Owner().AddComponent<CountingAttacker>();
        // A fixed number of steps, since rows that expect no break have nothing to wait for.
        // Running on after a hit also reveals a part that reports the same contact twice.
        s.Steps(40);
        EXPECT_EQ(target->IsBroken(), c.breaks) << c.name;
        EXPECT_EQ(counter.disabled, c.disabled) << c.name;
        EXPECT_EQ(s.penetrationsTaken, c.penetration) << c.name;
        EXPECT_EQ(s.spy->Count("OnHitPart"), c.breaks ? 1 : 0) << c.name;
    }
}

TEST(EnemiesEnemyParts, TheLastCoreToDieReportsNoneLeft) {
    EnemyScene s;
    EnemyCell& first = s.Cell({-3, 0});
    auto& a = s.AddPart<EnemyCore>(first, "a", {0, 0}, 0.5f);
    EnemyCell& second = s.Cell({3, 0});
    auto& b = s.AddPart<EnemyCore>(second, "b", {0, 0}, 0.5f);
    auto& shell = s.AddPart<EnemyLayer>(second, "shell", {0, 0}, 1.0f);
    s.rt.RunFrame();
    ASSERT_EQ(EnemyCore::AliveCount(), 2);

    // Called without an attacker, which the damage path has to accept.
    a.Damage(nullptr);
    // Breaking a layer by hand is no death: only a core break kills an enemy.
    shell.OnHitLayer(nullptr);
    // The shell is already broken here, yet one core was still counted alive, so only this call
    // brings the count to zero.
    b.Damage(nullptr);
    EXPECT_EQ(s.spy->Count("OnEnemyDeath:1"), 1);
    // Both counts are checked before the order, because an event that never came would compare as
    // -1.
    EXPECT_EQ(s.spy->Count("OnEnemyDeath:0"), 1);
    EXPECT_LT(At(s.spy->events, "OnEnemyDeath:1"), At(s.spy->events, "OnEnemyDeath:0"));
    EXPECT_FALSE(EnemyCore::IsEnemiesLeft());
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

TEST(EnemiesEnemyParts, TheGameBallRaisesItsPartEventsAndBreaksTemplateParts) {
    Testing::EnemyScene s;
    UninstallSeam<IEnemyStage>();  // the ball's own penetration counter answers
    RegisterBallTemplates(s.rt.Templates());
    RegisterEnemyTemplates(s.rt.Templates(), ContentDirectory::PathOf("templates/enemies.json"));
    // Tells the ball which kind of part it touched. Without this answer the ball could not tell a
    // core from any other part, and the two counters below would have nothing to count.
    struct Parts final : IBallContacts {
        std::optional<EEnemyPart> EnemyPartOf(Engine::GameObject& o) override { return EnemyPartKindOf(o); }
    };
    InstallFake<IBallContacts, Parts>();
    int partHits = 0, coreHits = 0;
    Events().Ball.OnMainBallHitEnemyPart.AddListener(s.spy, [&] { ++partHits; });
    Events().Ball.OnMainBallHitEnemyCore.AddListener(s.spy, [&] { ++coreHits; });

    Engine::GameObject* cellObject = Engine::Instantiate("EnemyCell.Hexagon", nullptr, {0, 0, 0});
    auto& cell = *cellObject->GetComponent<EnemyCell>();
    auto& core =
        *Engine::Instantiate("EnemyPart.Hexagon.Core", &cell.GetTransform(), {0, 0, 0})->GetComponent<EnemyParts>();
    // Instantiate only parents the core; AddPart is what makes it part of the cell.
    cell.AddPart(core);
    Engine::GameObject* ball = Engine::Instantiate(BallTemplateNames::MainBall, nullptr, {0, -4, 0});
    ASSERT_NE(ball, nullptr);
    ball->SetActive(true);
    auto* body = ball->GetComponent<Engine::Body2D>();
    ASSERT_NE(body, nullptr);
    // Without gravity the ball keeps its speed of 12 and travels straight up from y -4 to the core
    // at 0.
    body->SetGravityScale(0.0f);
    body->SetVelocity({0, 12});

    ASSERT_TRUE(s.StepUntil([&] { return core.IsBroken(); }));
    // One contact with a core raises both ball events, the general one and the one for cores, once
    // each.
    EXPECT_EQ(partHits, 1);
    EXPECT_EQ(coreHits, 1);
    EXPECT_EQ(s.spy->Count("OnEnemyDeath:0"), 1);
}

}  // namespace
}  // namespace Quorvel
