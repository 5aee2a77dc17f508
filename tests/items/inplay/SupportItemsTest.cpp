/*
 * Plays the items that help the player, from equipping to their effect on the ball, the run state
 * or the recorded events. Equip puts an item through the start of a run, after which a test sends
 * further triggers or raises ball events itself. Balance data has to be added to the scene before
 * the item is spawned, and the ball has to exist before an item acts on it. Delays are measured in
 * frames of 1/60 s. Each case builds a new scene so that run state does not carry over.
 */
#include <gtest/gtest.h>

#include "SeamFakes.h"
#include "ball/BallMover.h"
#include "ball/BallPenatrator.h"
#include "ball/CloneBallState.h"
#include "events/GameEvents.h"
#include "items/BatteryItem.h"
#include "items/CloneItem.h"
#include "items/ItemDispatch.h"
#include "items/ItemSeams.h"
#include "items/inplay/ItemTestScene.h"
#include "play/PlayManagerState.h"
#include "play/RunSeams.h"

namespace Quorvel {
namespace {

using Testing::ItemScene;

/// Spawns and equips `item` the way the play controller does at run set-up.
Engine::GameObject& Equip(EItem item) {
    // Returns null if the scene has no balance data for the item or no template of that name, so
    // tests call Rate or Count first.
    Engine::GameObject* o = SpawnItem(item, nullptr);
    EXPECT_NE(o, nullptr);
    PlayManager::State().isItemEquipped = true;
    PlayManager::State().EquippedItem = Engine::Ref<Engine::GameObject>(o);
    RunItems().InitItem(*o);
    // Sends the start trigger but not the first ball spawn; an item that sets itself up at the
    // spawn needs that trigger from the test.
    PlayManager::UseItem(EItemInvoke::OnStartGame);
    return *o;
}

TEST(ItemsHeartItem, RevivesTheBallOnceAndOnlyWhenItsCounterIsCharged) {
    ItemScene s;
    s.Count(EItem::HEART, 3, "HeartItem");
    MainBall& ball = s.Ball();
    bool work = false;
    bool used = false;
    struct Counter final : IHeartCounter {
        // Holds references to the test's two flags, so the test can charge the heart from outside
        // and see when the item marks it used.
        Counter(bool& work, bool& used) : work(work), used(used) {}
        bool HeartCharged() override { return work; }
        bool HeartUsed() override { return used; }
        void MarkHeartUsed() override { used = true; }
        bool& work;
        bool& used;
    };
    InstallFake<IHeartCounter, Counter>(work, used);

    Equip(EItem::HEART);
    EXPECT_EQ(s.items->events, (std::vector<std::string>{"ShowHeartCounterUI:3"}));
    EXPECT_TRUE(PlayManager::State().ShowHeartUIOnStageStart);

    // Not charged yet (fewer than three kills): losing the ball is game over.
    PlayManager::UseItem(EItemInvoke::OnFallDown);
    EXPECT_EQ(s.items->Count("ToGameOverProcess"), 1);
    EXPECT_TRUE(ball.Owner().ActiveSelf());

    work = true;
    // Cleared so that the next comparisons hold the complete event list of the revive, including
    // its order.
    s.items->events.clear();
    PlayManager::UseItem(EItemInvoke::OnFallDown);
    EXPECT_TRUE(used);
    EXPECT_FALSE(ball.Owner().ActiveSelf()) << "the lost ball is taken away during the revive";
    EXPECT_EQ(s.items->events, (std::vector<std::string>{"Play:ItemSFX_Heart"}));
    // 115 frames are about 1.92 s, just short of the delay; the ten that follow bring it to about
    // 2.08 s, just past it.
    s.rt.RunFrames(115);
    EXPECT_EQ(s.items->Count("OnRespawnMainBall"), 0) << "the revive waits 2.02 s";
    s.rt.RunFrames(10);
    EXPECT_EQ(s.items->events, (std::vector<std::string>{"Play:ItemSFX_Heart", "SetTimer", "SetControlMode:Start",
                                                         "RecoverHyperShots", "OnRespawnMainBall"}));
    EXPECT_FALSE(PlayManager::State().ShowHeartUIOnStageStart);

    s.items->events.clear();
    // The counter still reports a charge here, so being charged does not by itself allow a second
    // revive.
    PlayManager::UseItem(EItemInvoke::OnFallDown);
    EXPECT_EQ(s.items->events, (std::vector<std::string>{"ToGameOverProcess"})) << "one revive per run";
}

TEST(ItemsSlowenItem, MapsItsValueOntoTheExtraCatchZoneSlowdown) {
    const struct {
        float value, extra;
    } cases[] = {{0.0f, 0.1f}, {0.2f, 0.1f}, {0.4f, 0.2f}, {0.6f, 0.3f}, {0.9f, 0.3f}};
    // The result is half the value, held between 0.1 and 0.3: 0.4 gives 0.2, while 0 is raised to
    // 0.1 and 0.9 is held at 0.3.
    for (const auto& c : cases) {
        ItemScene s;
        s.Rate(EItem::SLOWEN, c.value, "SlowenItem");
        Equip(EItem::SLOWEN);
        EXPECT_NEAR(PlayManager::State().CatchZoneAdditionalSlowenValue, c.extra, 1e-5f) << "value " << c.value;
    }
}

TEST(ItemsCloneItem, ThrowsPooledClonesUpwardsOnEachFlipperExit) {
    const struct {
        int count;
        float eachSpawnRate;
        // The first clone is certain and each further one rolls EachSpawnRate, so a count of 5 at
        // rate 0 still throws one.
        int clones;
    } cases[] = {{1, 1.0f, 1}, {5, 1.0f, 5}, {5, 0.0f, 1}};
    for (const auto& c : cases) {
        ItemScene s;
        s.Count(EItem::CLONE, c.count, "CloneItem");
        s.Ball({0, 0});
        auto& item = s.Item<CloneItem>("CloneItem");
        item.EachSpawnRate = c.eachSpawnRate;

        Events().Ball.OnExitFlipper.Invoke();
        s.rt.RunFrames(2);
        ASSERT_EQ(s.Flying<CloneBall>(), c.clones) << "count " << c.count;
        for (Engine::Transform* child : s.weapons->GetTransform().Children()) {
            auto* clone = child->Owner().GetComponent<CloneBall>();
            EXPECT_GT(clone->Mover->Velocity().y, 0.0f) << "thrown upwards";
            EXPECT_FLOAT_EQ(clone->Mover->MaxVelocity, item.maxVelocity);
            // Deactivating a clone puts it into the pool but leaves it under the weapons area, so
            // the loop can go on over the children.
            child->Owner().SetActive(false);
        }
        EXPECT_EQ(static_cast<int>(CloneBall::State().ListPool.size()), c.clones);

        Events().Ball.OnExitFlipper.Invoke();
        // Spawned counts inactive clones too, so an unchanged number means that no new object was
        // created.
        EXPECT_EQ(s.Spawned<CloneBall>(), c.clones) << "the second exit reuses the pooled clones";
        EXPECT_EQ(s.Flying<CloneBall>(), c.clones);
    }
}

TEST(ItemsPowerupItem, PowerUpsStackThroughTheBallsPowerUpEvent) {
    ItemScene s;
    s.Rate(EItem::POWERUP, 1.0f, "PowerUpItem");
    MainBall& ball = s.Ball();
    auto* penetrator = ball.Owner().GetComponent<BallPenatrator>();
    ASSERT_NE(penetrator, nullptr);
    std::vector<int> counts;
    Events().Ball.OnPowerUp.AddListener(s.items, [&](int count, Engine::TimeSpan) { counts.push_back(count); });

    Equip(EItem::POWERUP);
    // Needed because Equip stops at the start trigger, and the power-up joins the ball when it
    // first spawns.
    PlayManager::UseItem(EItemInvoke::OnBallFirstSpawn);
    EXPECT_EQ(ball.Owner().GetComponentsInChildren<BallPenatrator>(true).size(), 1u)
        << "the ball's own penetrator is used, not a second one";

    Events().Ball.OnBeginHyperShotMove.Invoke();
    s.rt.RunFrames(10);
    Events().Ball.OnBeginHyperShotMove.Invoke();
    // Each event carries its own increment of 1; the penetrator adds them up to 2.
    EXPECT_EQ(counts, (std::vector<int>{1, 1}));
    EXPECT_EQ(penetrator->Penatration, 2);
    EXPECT_TRUE(penetrator->IsPowering());
    EXPECT_EQ(ball.Owner().Layer(), LayerIndex(ELayer::Pass));
    // Two power-ups of one second less the ten frames already run leave about 1.83 s. The
    // tolerance is a little over one frame.
    EXPECT_NEAR(penetrator->PowerUpTime.TotalSeconds(), 2.0 - 10.0 / 60.0, 0.02)
        << "the second power-up adds its second without restarting the countdown";
    EXPECT_EQ(s.items->Count("Play:ItemSFX_PowerUp"), 2);
}

TEST(ItemsBatteryItem, RechargesOneHyperPointOnASuccessfulCoreHit) {
    ItemScene s;
    s.Rate(EItem::BATTERY, 1.0f, "BatteryItem");
    Equip(EItem::BATTERY);
    Events().QV.OnHitCore.Invoke();
    EXPECT_EQ(s.items->events, (std::vector<std::string>{"ChargeHyperCount:1", "Play:ItemSFX_Battery"}));
    // Zero idle signs straight after the hit means the sign is still out playing its animation; 70
    // frames, about 1.17 s, are enough for it to finish.
    EXPECT_EQ(EffectPool<BatteryFillSign>::IdleCount(), 0);
    s.rt.RunFrames(70);
    EXPECT_EQ(EffectPool<BatteryFillSign>::IdleCount(), 1) << "the sign goes back to its pool after its animation";
}

TEST(ItemsHamburgerItem, EnlargesTheBallForTheRun) {
    ItemScene s;
    s.Rate(EItem::HAMBURGER, 0.3f, "HamburgerItem");
    s.rt.GetScene().CreateObject("Play").AddComponent<PlayManager>();
    Equip(EItem::HAMBURGER);
    // The rate is added to a scale of 1, so 0.3 gives 1.3 in the plane, while z stays at 1.
    EXPECT_NEAR(PlayManager::BallScale().x, 1.3f, 1e-5f);
    EXPECT_NEAR(PlayManager::BallScale().y, 1.3f, 1e-5f);
    EXPECT_FLOAT_EQ(PlayManager::BallScale().z, 1.0f);
}

}  // namespace
}  // namespace Quorvel
