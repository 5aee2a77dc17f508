/*
 * Plays weapon items in a small physics scene and checks what their attack objects break, when
 * those objects go and which pool they land in. A test sets the item's rate, puts a ball at the
 * origin, adds cores or walls, creates the item, then fires it and steps frames until a condition
 * holds or a frame limit runs out. Fired weapons hang under the scene's weapons object, where the
 * tests look for them, while the satellite and the mace hang under the ball. Idle counts are asked
 * of the weapon type, not of an item or scene. Frame counts assume 60 frames per second.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyCoreState.h"
#include "events/GameEvents.h"
#include "items/BombItem.h"
#include "items/CrescentItem.h"
#include "items/DrillItem.h"
#include "items/ElecballItem.h"
#include "items/ElecballWeapon.h"
#include "items/KnifeItem.h"
#include "items/LaserItem.h"
#include "items/MaceItem.h"
#include "items/MaceWeapon.h"
#include "items/MissileItem.h"
#include "items/NinjaItem.h"
#include "items/SateliteItem.h"
#include "items/SateliteWeapon.h"
#include "items/ThornItem.h"
#include "items/inplay/ItemTestScene.h"
#include "platform/physics/BoxCollider.h"
#include "walls/WallObject.h"

namespace Quorvel {
namespace {

using Testing::ItemScene;

/// A cell holding one core of `radius` at `position`.
EnemyCore& Core(ItemScene& s, Engine::Vec2 position, float radius = 0.5f) {
    // The core sits at offset zero in a cell of its own, so its edge is easy to work out: at x 2.5
    // with the default radius it begins at x 2.0.
    return s.AddPart<EnemyCore>(s.Cell(position), "core", {0, 0}, radius);
}

/// A solid wall that removes weapons touching it.
void Wall(ItemScene& s, Engine::Vec2 position, Engine::Vec2 size) {
    Engine::GameObject& wall = s.Object("wall", position, nullptr, ELayer::Solid);
    wall.AddComponent<Engine::BoxCollider>(size);
    wall.AddComponent<WallObject>();
}

// Looks at direct children in order and returns the first component of type T, or nullptr when
// there is none, so callers assert before using it. Inactive objects count too, which means a
// pooled weapon can be returned.
template <class T>
T* FirstUnder(Engine::GameObject& parent) {
    for (Engine::Transform* child : parent.GetTransform().Children()) {
        if (T* t = child->Owner().GetComponent<T>()) return t;
    }
    return nullptr;
}

// Fired: a knife is not used up by the parts it breaks; a wall sends it back to its pool for the next throw.
TEST(ItemsWeapons, KnifeBreaksEveryPartOnItsWayUntilAWallPoolsIt) {
    ItemScene s;
    s.Rate(EItem::KNIFE, 1.0f);
    s.Ball({0, 0});
    EnemyCore& near = Core(s, {2.5f, 0});
    EnemyCore& far = Core(s, {5.0f, 0});
    Wall(s, {8.0f, 0}, {0.5f, 10.0f});
    auto& item = s.Item<KnifeItem>("KnifeItem");

    item.Fire();
    KnifeWeapon* knife = FirstUnder<KnifeWeapon>(*s.weapons);
    ASSERT_NE(knife, nullptr);
    // The throw picks its own heading, so rotation and direction are both overwritten. The knife
    // then flies along +x through the cores at 2.5 and 5 and into the wall at 8.
    knife->GetTransform().SetEulerAngles({});
    knife->Direction = {1, 0, 0};
    // The limit of 120 frames is 2 s, half the knife's life of 4 s, so running out of time cannot
    // end this flight.
    ASSERT_TRUE(s.StepUntil([&] { return !knife->Owner().ActiveSelf(); }, 120));
    EXPECT_TRUE(near.IsBroken());
    EXPECT_TRUE(far.IsBroken()) << "a knife flies on through the first part";
    EXPECT_GT(knife->GetTransform().Position().x, 7.0f) << "it was the wall that stopped it, not its lifetime";
    EXPECT_EQ(KnifeWeapon::QueueKnife::IdleCount(), 1);

    item.Fire();
    EXPECT_EQ(s.Spawned<KnifeWeapon>(), 1) << "the next throw reuses the pooled knife";
    EXPECT_TRUE(knife->Owner().ActiveSelf());
    EXPECT_NEAR(knife->GetTransform().Position().x, 0.0f, 1e-4f) << "moved back to the ball";
    // 4 s is 240 frames; the five extra keep the check off the exact frame where the life ends.
    s.rt.RunFrames(4 * 60 + 5);
    EXPECT_FALSE(knife->Owner().ActiveSelf()) << "a knife lives 4 s";
}

// Fired, used up: the crescent that hits a part stops there, the other seven fly on.
TEST(ItemsWeapons, CrescentBurstSendsOneStraightRightAndThePartUsesItUp) {
    ItemScene s;
    s.Rate(EItem::CRESCENT, 1.0f);
    s.Ball({0, 0});
    EnemyCore& core = Core(s, {3.0f, 0});
    auto& item = s.Item<CrescentItem>("CrescentItem");

    item.Fire();
    ASSERT_EQ(s.Flying<CrescentWeapon>(), 8);
    // Counts crescents whose direction is (1, 0) within 1e-5. Exactly one may match, and its path
    // leads to the core at (3, 0), so the break below can be put down to that one.
    int right = 0;
    for (Engine::Transform* child : s.weapons->GetTransform().Children()) {
        const Engine::Vec2 d = child->Owner().GetComponent<CrescentWeapon>()->Direction;
        right += std::abs(d.x - 1.0f) < 1e-5f && std::abs(d.y) < 1e-5f ? 1 : 0;
    }
    EXPECT_EQ(right, 1);
    ASSERT_TRUE(s.StepUntil([&] { return core.IsBroken(); }, 60));
    // One more frame lets the used-up crescent leave the field, so the count of seven does not
    // depend on the break and the removal falling in the same frame.
    s.rt.RunFrame();
    EXPECT_EQ(s.Flying<CrescentWeapon>(), 7);
    EXPECT_EQ(CrescentWeapon::QueueWeapon::IdleCount(), 1);
}

// Orbiting: the satellite circles the ball and breaks what its circle crosses; it is never used up.
TEST(ItemsWeapons, SatelliteCirclingTheBallBreaksPartsOnItsCircle) {
    ItemScene s;
    s.Rate(EItem::SATELITE, 0.0f);
    MainBall& ball = s.Ball({0, 0});
    // Both cores reach from 0.9 to 1.5 away from the ball (1.2 plus or minus 0.3), so a circle
    // that runs through this band meets them both.
    EnemyCore& above = Core(s, {0, 1.2f}, 0.3f);
    EnemyCore& left = Core(s, {-1.2f, 0}, 0.3f);
    auto& item = s.Item<SateliteItem>("SateliteItem");
    item.Use();
    SateliteWeapon* satelite = item.Satelite();
    ASSERT_NE(satelite, nullptr);
    EXPECT_TRUE(satelite->GetTransform().IsChildOf(ball.GetTransform()));
    EXPECT_FLOAT_EQ(satelite->weight, 1.0f);

    // 180°/s: a quarter turn reaches the core above, half a turn the one on the left.
    ASSERT_TRUE(s.StepUntil([&] { return above.IsBroken() && left.IsBroken(); }, 90));
    EXPECT_TRUE(satelite->IsShown()) << "it keeps circling";

    // The events are raised by hand. The satellite is hidden and shown again rather than destroyed
    // and remade, which is why the pointer taken above can still be used.
    Events().Node.OnEndFadeOutToFly.Invoke();
    EXPECT_FALSE(satelite->IsShown());
    Events().Node.OnStartPlayingStage.Invoke();
    EXPECT_TRUE(satelite->IsShown());
}

// Area: the bomb breaks what it overlaps during its blast, and only then.
TEST(ItemsWeapons, BombBreaksWhatItOverlapsDuringItsBlastOnly) {
    ItemScene s;
    s.Rate(EItem::BOMB, 1.0f);
    s.Ball({0, 0});
    // With radius 0.5 this core begins 1.0 from the ball and the outer one 3.5, so the blast has
    // to reach past 1.0 and stay short of 3.5.
    EnemyCore& inside = Core(s, {1.5f, 0});
    EnemyCore& outside = Core(s, {4.0f, 0});
    auto& item = s.Item<BombItem>("BombItem");

    item.Fire();
    s.rt.RunFrames(6);
    EXPECT_TRUE(inside.IsBroken());
    EXPECT_FALSE(outside.IsBroken());
    BombWeapon* bomb = FirstUnder<BombWeapon>(*s.weapons);
    ASSERT_NE(bomb, nullptr);
    // Its centre is about 1.70 from the ball (the root of 1.2² + 1.2²), close to the 1.5 of the
    // core that broke. What differs is the time: it appears six frames after the shot, when the
    // blast is over.
    EnemyCore& late = Core(s, {1.2f, -1.2f});
    s.rt.RunFrames(10);
    EXPECT_FALSE(late.IsBroken()) << "the blast lasts two frames";
    // The bomb object outlives its blast, and it counts as idle in the pool once it has gone
    // inactive.
    ASSERT_TRUE(s.StepUntil([&] { return !bomb->Owner().ActiveSelf(); }, 120));
    EXPECT_EQ(BombWeapon::ListPool::IdleCount(), 1);
}

// A drill is spent by its second part: it breaks the cores at 2 and 4, then goes inactive and back
// to its pool before it gets to the one at 6.
TEST(ItemsWeapons, DrillBreaksAtMostTwoParts) {
    ItemScene s;
    s.Rate(EItem::DRILL, 1.0f);
    s.Ball({0, 0});
    EnemyCore& first = Core(s, {2.0f, 0}, 0.4f);
    EnemyCore& second = Core(s, {4.0f, 0}, 0.4f);
    EnemyCore& third = Core(s, {6.0f, 0}, 0.4f);
    auto& item = s.Item<DrillItem>("DrillItem");
    item.Fire();
    DrillWeapon* drill = FirstUnder<DrillWeapon>(*s.weapons);
    ASSERT_NE(drill, nullptr);
    // Turning the drill to zero rotation is enough to send it along +x; unlike the knife it needs
    // no direction set as well.
    drill->GetTransform().SetEulerAngles({});

    ASSERT_TRUE(s.StepUntil([&] { return !drill->Owner().ActiveSelf(); }, 120));
    EXPECT_TRUE(first.IsBroken());
    EXPECT_TRUE(second.IsBroken());
    // One more second with the drill already pooled shows that nothing left behind breaks the
    // third core.
    s.rt.RunFrames(60);
    EXPECT_FALSE(third.IsBroken());
    EXPECT_EQ(DrillWeapon::QueueWeapon::IdleCount(), 1);
}

// Two scenes, each in its own block so that the first is gone before the second is built: one with
// a core for each of the two missiles, one with no core at all.
TEST(ItemsWeapons, MissilesTakeDifferentCoresOrFlyFreeAndVanish) {
    {
        ItemScene s;
        s.Rate(EItem::MISSILE, 1.0f);
        s.Ball({0, 0});
        EnemyCore& a = Core(s, {-4.0f, 6.0f});
        EnemyCore& b = Core(s, {4.0f, 6.0f});
        s.Item<MissileItem>("MissileItem").Fire();
        s.rt.RunFrame();
        EXPECT_EQ(s.Spawned<MissileWeapon>(), 0) << "missiles leave two frames after the hit";
        s.rt.RunFrames(2);
        EXPECT_EQ(s.Flying<MissileWeapon>(), 2);
        ASSERT_TRUE(s.StepUntil([&] { return a.IsBroken() && b.IsBroken(); }, 200)) << "each missile took its own core";
        s.rt.RunFrame();
        EXPECT_EQ(s.Flying<MissileWeapon>(), 0) << "both were used up by their cores";
    }
    {
        ItemScene s;
        s.Rate(EItem::MISSILE, 1.0f);
        s.Ball({0, 0});
        s.Item<MissileItem>("MissileItem").Fire();
        s.rt.RunFrames(3);
        ASSERT_EQ(s.Flying<MissileWeapon>(), 2);
        // By now 113 frames have run since the shot and the missiles left after two, so they have
        // flown for about 1.85 s. The next 15 frames take them to about 2.1 s, past their life of
        // 2 s.
        s.rt.RunFrames(110);
        EXPECT_EQ(s.Flying<MissileWeapon>(), 2) << "still flying before 2 s";
        s.rt.RunFrames(15);
        EXPECT_EQ(s.Flying<MissileWeapon>(), 0);
        EXPECT_EQ(MissileWeapon::ListPool::IdleCount(), 2);
    }
}

TEST(ItemsWeapons, ElectricBallHomesOnTheNearestCoreAndVanishesWithoutOne) {
    ItemScene s;
    s.Rate(EItem::ELECBALL, 0.0f);
    s.Ball({0, 0});
    // This core is about 3.6 from the ball (the root of 4 + 9) and the other exactly 10 (the root
    // of 36 + 64), so there is no doubt which is nearest.
    EnemyCore& near = Core(s, {2.0f, 3.0f});
    EnemyCore& far = Core(s, {-6.0f, 8.0f});
    auto& item = s.Item<ElecballItem>("ElecballItem");
    EXPECT_EQ(ElecballWeapon::NearestCore({0, 0}), &near);
    item.Fire();
    ASSERT_TRUE(s.StepUntil([&] { return near.IsBroken(); }, 200)) << "the test switch makes every roll succeed";
    EXPECT_FALSE(far.IsBroken());

    // The far core is still whole and in the scene; emptying the list of living enemies is what
    // leaves the second electric ball without a target.
    EnemyCore::State().ListAliveEnemies.clear();
    item.Fire();
    ElecballWeapon* lonely = nullptr;
    for (Engine::Transform* child : s.weapons->GetTransform().Children()) {
        // The first electric ball may still be a child while it is being destroyed, so such
        // objects are passed over to find the new one.
        if (auto* e = child->Owner().GetComponent<ElecballWeapon>(); e && !child->Owner().IsDestroying()) lonely = e;
    }
    ASSERT_NE(lonely, nullptr);
    // The reference turns false once its object is destroyed, so it can be tested after the frames
    // have run, when the raw pointer may no longer be used.
    Engine::Ref<ElecballWeapon> ref(lonely);
    s.rt.RunFrames(3);
    EXPECT_FALSE(ref) << "no core left: the electric ball is destroyed";
}

// Use hangs a hidden mace on the ball and Fire starts a spin of 3 s. Firing again during the spin
// must leave the remaining time alone.
TEST(ItemsWeapons, MaceHitWhileSpinningDoesNotExtendTheSpin) {
    ItemScene s;
    s.Rate(EItem::MACE, 1.0f);
    MainBall& ball = s.Ball({0, 0});
    auto& item = s.Item<MaceItem>("MaceItem");
    item.Use();
    MaceWeapon* mace = item.Mace();
    ASSERT_NE(mace, nullptr);
    EXPECT_TRUE(mace->GetTransform().IsChildOf(ball.GetTransform()));
    EXPECT_FALSE(mace->Owner().ActiveSelf()) << "spawned hidden";

    item.Fire();
    EXPECT_TRUE(mace->IsRunning());
    s.rt.RunFrames(60);
    item.Fire();
    // After 60 frames 2 s of the 3 are left. A restarted spin would read 3 here and an extended
    // one 5.
    EXPECT_NEAR(mace->RemainingTime(), 2.0f, 0.05f);
    // 125 frames are about 2.08 s, just past the 2 s that were left.
    s.rt.RunFrames(125);
    EXPECT_FALSE(mace->IsRunning());
    EXPECT_FALSE(mace->Owner().ActiveSelf());
    item.Fire();
    EXPECT_NEAR(mace->RemainingTime(), 3.0f, 1e-4f) << "a new spin after the last one ended";
}

TEST(ItemsWeapons, MaceSweepsPartsAroundTheBall) {
    ItemScene s;
    s.Rate(EItem::MACE, 1.0f);
    s.Ball({0, 0});
    EnemyCore& below = Core(s, {0, -1.3f}, 0.3f);
    auto& item = s.Item<MaceItem>("MaceItem");
    item.Use();
    item.Fire();
    // 6° per frame clockwise from the right: a quarter turn takes 15 frames.
    ASSERT_TRUE(s.StepUntil([&] { return below.IsBroken(); }, 40));
}

// Fired, long: the beam crosses the field in a second, breaks every part across it and is never used up.
TEST(ItemsWeapons, LaserBeamBreaksPartsAcrossItThenFliesOffIntoItsPool) {
    ItemScene s;
    s.Rate(EItem::LASER, 1.0f);
    s.Ball({0, 0});
    EnemyCore& near = Core(s, {3.0f, 0});
    EnemyCore& far = Core(s, {9.0f, 0});
    // This core lies straight above the ball, off the beam's line along +x, and shows that the
    // laser breaks what it crosses and not what is merely near.
    EnemyCore& aside = Core(s, {0, 6.0f});
    auto& item = s.Item<LaserItem>("LaserItem");
    item.Fire();
    LaserWeapon* laser = FirstUnder<LaserWeapon>(*s.weapons);
    ASSERT_NE(laser, nullptr);
    laser->GetTransform().SetEulerAngles({});

    // Half a second is less than the 1 s of growth, so both cores must break while the beam is
    // still getting longer.
    ASSERT_TRUE(s.StepUntil([&] { return near.IsBroken() && far.IsBroken(); }, 30));
    EXPECT_FALSE(aside.IsBroken());
    EXPECT_TRUE(laser->IsFlying());
    // Grows for 1 s, fades for 1 s, then its beam part flies 1200 units at 120 per second.
    s.rt.RunFrames(11 * 60);
    EXPECT_TRUE(laser->IsFlying());
    ASSERT_TRUE(s.StepUntil([&] { return !laser->Owner().ActiveSelf(); }, 2 * 60));
    EXPECT_EQ(LaserWeapon::QueueWeapon::IdleCount(), 1);
}

// Used up by a wall: a ninja star removed by a wall is the one the next throw reuses.
TEST(ItemsWeapons, NinjaStarStoppedByAWallIsReusedByTheNextThrow) {
    ItemScene s;
    s.Rate(EItem::NINJA, 1.0f);
    MainBall& ball = s.Ball({0, 0});
    // Moving straight up gives the ball a heading of 90°, which is where the bounds of 70 and 110
    // below come from.
    ball.GetComponent<Engine::Body2D>()->SetVelocity({0, 5.0f});
    Wall(s, {0, 4.0f}, {12.0f, 0.5f});
    auto& item = s.Item<NinjaItem>("NinjaItem");
    // The throw is started by the bouncer event and not by Fire, so this also checks that the item
    // listens to it.
    Events().Ball.OnExitBouncer.Invoke();
    ASSERT_EQ(s.Flying<NinjaParticle>(), 3) << "subscribed in Init";
    for (Engine::Transform* child : s.weapons->GetTransform().Children()) {
        const float heading = child->RotationZ();
        EXPECT_GE(heading, 70.0f - 1e-3f) << "within 20 degrees of the ball's heading";
        EXPECT_LE(heading, 110.0f + 1e-3f);
    }
    // A star 20° off the heading is about 1.46 to the side when it has risen 4 (4 × tan 20°), so
    // the wall, 12 wide, is in the way of each star.
    ASSERT_TRUE(s.StepUntil([&] { return s.Flying<NinjaParticle>() == 0; }, 60)) << "the wall stops all three";
    EXPECT_EQ(NinjaParticle::ListPool::IdleCount(), 3);
    item.Fire();
    // The spawn count stays at three while three are flying again, so the second throw took its
    // stars from the pool.
    EXPECT_EQ(s.Spawned<NinjaParticle>(), 3);
    EXPECT_EQ(s.Flying<NinjaParticle>(), 3);
}

// The stage change switches off everything under the weapons area: each kind goes back to its own pool.
TEST(ItemsWeapons, SwitchingOffTheWeaponsAreaPoolsEveryFlyingObject) {
    ItemScene s;
    s.Rate(EItem::KNIFE, 1.0f);
    s.Rate(EItem::CRESCENT, 1.0f);
    s.Rate(EItem::THORN, 1.0f);
    s.Rate(EItem::DRILL, 1.0f);
    s.Ball({0, 0});
    s.Item<KnifeItem>("KnifeItem").Fire();
    s.Item<CrescentItem>("CrescentItem").Fire();
    s.Item<ThornItem>("ThornItem").Fire();
    s.Item<DrillItem>("DrillItem").Fire();
    s.rt.RunFrames(2);
    // Switching the object off is the whole trigger: no pool is called here, so each weapon has to
    // put itself back when it goes inactive.
    for (Engine::Transform* child : s.weapons->GetTransform().Children()) child->Owner().SetActive(false);
    EXPECT_EQ(KnifeWeapon::QueueKnife::IdleCount(), 1);
    EXPECT_EQ(CrescentWeapon::QueueWeapon::IdleCount(), CrescentItem::Count);
    EXPECT_EQ(ThornBullet::ListPool::IdleCount(), ThornItem::Count);
    EXPECT_EQ(DrillWeapon::QueueWeapon::IdleCount(), 1);
    // Pooled objects stay children of the weapons area, so the child count is the number ever
    // spawned and would grow if the next burst made new ones.
    const int spawned = static_cast<int>(s.weapons->GetTransform().ChildCount());
    s.Item<CrescentItem>("CrescentItem").Fire();
    EXPECT_EQ(static_cast<int>(s.weapons->GetTransform().ChildCount()), spawned) << "pools are reused, not grown";
}

}  // namespace
}  // namespace Quorvel
