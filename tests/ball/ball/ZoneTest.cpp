/*
 * Checks what happens to a ball at the places that change its fate: the catch zone, the drain, the
 * side walls, the spawn hole and filter walls. Some tests announce zone states through events and
 * read the time scale, while others let a real ball move until it touches something. Objects that
 * come from a pool are followed until they are back in it. Steps often build on earlier ones,
 * because the zone remembers whether the ball has been launched and the pools keep what was
 * returned to them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SeamFakes.h"
#include "ball/BallSeams.h"
#include "ball/BallTemplates.h"
#include "ball/CatcherAreaViewer.h"
#include "ball/CloneBall.h"
#include "ball/ball/BallField.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/ZoneEvent.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleEffect.h"
#include "types/ELayer.h"
#include "walls/FilterObject.h"
#include "walls/WallBoundDetector.h"
#include "walls/WallBoundWaveParticle.h"

using namespace Quorvel;
using namespace Quorvel::Testing;
using Engine::Vec2;

TEST(BallCatcherAreaViewer, OnlyReturnsAfterTheLaunchSlowTime) {
    BallField f;
    auto exits = f.Count(Events().Ball.OnExitFlipper);
    auto modeOn = f.Count(Events().Ball.SetBallMode);
    // One zone event, the extra slow-down the run reports while it is handled, and the time scale
    // expected right after it.
    struct Step {
        EZoneState state;
        float additionalSlowen;
        float timeScale;
    };
    const Step steps[] = {
        {EZoneState::Enter, 0.0f, 1.0f},                                     // the ball appears in the zone
        {EZoneState::Stay, 0.0f, 1.0f},   {EZoneState::Exit, 0.0f, 1.0f},    // the launch
        {EZoneState::Enter, 0.0f, 0.25f},                                    // back after the launch: InCatch
        {EZoneState::Exit, 0.0f, 1.0f},   {EZoneState::Enter, 0.1f, 0.15f},  // an item deepens the slow motion
        {EZoneState::Exit, 0.0f, 1.0f},
    };
    // The steps form one sequence and cannot be reordered: the first Enter leaves time alone and
    // only an Enter after an Exit slows it.
    for (const Step& s : steps) {
        struct Slowen final : IBallRun {
            explicit Slowen(float v) : v(v) {}
            float CatchZoneAdditionalSlowenValue() override { return v; }
            float v;
        };
        // Installed again before every event, because the slow-down is asked for while the event
        // is handled. With 0.1 extra the scale goes from 0.25 to 0.25 - 0.1 = 0.15.
        InstallFake<IBallRun, Slowen>(s.additionalSlowen);
        Events().Zone.UpdateCatchZoneState.Invoke(s.state);
        EXPECT_NEAR(TimeScaleManager::Product(), s.timeScale, 1e-5f) << EnumName(s.state);
    }
    // The sequence holds three Exit steps, and each of them counts.
    EXPECT_EQ(*exits, 3) << "leaving the catch zone counts as leaving a flipper";
    EXPECT_EQ(*modeOn, 3);

    // A new stage: the ball appears and is launched again before a return slows time.
    Events().QV.OnStageResetup.Invoke();
    // The same Enter that slowed time a moment ago now leaves it at 1, so the stage reset has put
    // the zone back to waiting for a launch.
    Events().Zone.UpdateCatchZoneState.Invoke(EZoneState::Enter);
    EXPECT_NEAR(TimeScaleManager::Product(), 1.0f, 1e-5f);
    Events().Zone.UpdateCatchZoneState.Invoke(EZoneState::Exit);
    Events().Zone.UpdateCatchZoneState.Invoke(EZoneState::Enter);
    EXPECT_NEAR(TimeScaleManager::Product(), 0.25f, 1e-5f);
}

TEST(BallDeathZone, AReleasedBallFallsInOnceAndACloneIsPooledWithoutDeath) {
    BallField f;
    auto falls = f.Count(Events().Ball.OnFallDown);
    auto fallZone = f.Count(Events().Zone.UpdateFallZoneState);
    MainBall& ball = f.SpawnBall({0.0f, -9.0f});  // over the drain between the flippers
    // Far longer than the fall takes, so a death reported again and again while the ball lies in
    // the zone would push the count above 1.
    f.Seconds(3.0);
    EXPECT_EQ(*falls, 1);
    EXPECT_GT(*fallZone, 0) << "it passed through the fall zone";
    (void)ball;

    Engine::GameObject* clone = Engine::Instantiate(BallTemplateNames::CloneBall, nullptr, {0.5f, -9.0f, 0.0f});
    ASSERT_NE(clone, nullptr);
    f.Seconds(3.0);
    EXPECT_FALSE(clone->ActiveSelf());
    // Taking a clone hands out the very same object, which shows that it went back to the pool and
    // was not destroyed.
    EXPECT_EQ(CloneBall::Take(), clone->GetComponent<CloneBall>());
    EXPECT_EQ(*falls, 1) << "a clone's fall is no death";
}

TEST(BallWallBoundDetector, AWallHitSendsAWaveSizedByTheHitSpeed) {
    BallField f;
    Engine::GameObject* wall = f.rt.GetScene().Find("RightWall");
    ASSERT_NE(wall, nullptr);
    const WallBoundDetector& detector = *wall->GetComponent<WallBoundDetector>();
    // Doubling the speed from 60 to 120 adds 5.6 to the size, so the size grows with speed but not
    // in proportion to it.
    EXPECT_NEAR(detector.WaveSize(60.0f), 7.2f, 1e-5f);
    EXPECT_NEAR(detector.WaveSize(120.0f), 12.8f, 1e-5f) << "not clamped";

    // The ball starts 3.7 away from the wall's inner face and flies straight at it, so there is
    // one contact at a known x.
    MainBall& ball = f.SpawnBall({3.0f, 0.0f});
    ball.Mover->SetGravityScale(0.0f);
    f.Steps(1);
    f.BodyOf(ball).SetVelocity({30.0f, 0.0f});
    f.Steps(15);
    // Left moving, the ball would cross the field and hit the other wall. That would send a second
    // wave and spoil the pool count of 1 at the end.
    f.BodyOf(ball).SetVelocity({});  // one hit only
    WallBoundWaveParticle* wave = f.rt.GetScene().FindObjectOfType<WallBoundWaveParticle>();
    ASSERT_NE(wave, nullptr);
    EXPECT_NEAR(wave->GetTransform().Position().x, 6.7f, 0.3f) << "at the contact point";
    const float size = detector.WaveSize(30.0f);
    // The start size is a range of 0.8 either way around the wave size for 30. The tolerance
    // leaves room for a hit speed that is not exactly 30.
    EXPECT_NEAR(wave->Effect->StartSize.Min, size - 0.8f, 0.3f);
    EXPECT_NEAR(wave->Effect->StartSize.Max, size + 0.8f, 0.3f);
    EXPECT_FLOAT_EQ(wave->Faint->StartColor.a, 0.5f);
    f.Seconds(1.0);
    EXPECT_EQ(EffectPool<WallBoundWaveParticle>::IdleCount(), 1) << "the finished wave is back in its pool";
}

TEST(BallBallSpawnController, RespawnBringsTheBallInStillAndStartsTheStage) {
    BallField f;
    f.Record(Events().Node.OnCreateMainBall, "create");
    f.Record(Events().QV.SetControlMode, "mode");
    f.Record(Events().Ball.OnEndAppearFromHole, "appeared");
    f.Record(Events().Node.OnStartPlayingStage, "start");
    Events().Node.OnRespawnMainBall.Invoke();
    f.Seconds(0.1);
    EXPECT_TRUE(f.log.empty()) << "the hole opens first";
    f.Seconds(0.6);
    // Both 0.2 s steps after the ball is in end together: the fade and the stage start.
    ASSERT_EQ(f.log.size(), 4u);
    // Only the first two events have a fixed order. The last two end at the same moment, so they
    // are looked up without asking which came first.
    EXPECT_EQ(std::vector<std::string>(f.log.begin(), f.log.begin() + 2), (std::vector<std::string>{"create", "mode"}));
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "appeared"), f.log.end());
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "start"), f.log.end());
    EXPECT_TRUE(MainBall::Live() && MainBall::Live()->Owner().ActiveSelf());
    MainBall* ball = MainBall::Live();
    ASSERT_NE(ball, nullptr);
    // Gravity stays off until the launch, otherwise the ball would drop out of the hole.
    EXPECT_FLOAT_EQ(f.BodyOf(*ball).GravityScale(), 0.0f);
    const Engine::Vec3 hole = f.field->CatchZone->GetTransform().Position();
    EXPECT_NEAR(ball->GetTransform().Position().y, hole.y, 1e-3f) << "it waits in the hole";

    f.log.clear();
    Events().Node.OnRespawnMainBall.Invoke();
    f.Seconds(0.7);
    // The first respawn logged "create" before "mode". With "mode" in front this time, no new ball
    // was announced.
    EXPECT_EQ(f.log.front(), "mode") << "an existing ball is reused";
}

TEST(BallFilterObject, OnlyThePiercingBallBouncesOffAFilterWallAndWeaponsAreSwallowed) {
    BallField f(false);
    auto bounds = f.Count(Events().QV.OnBoundWall);
    Engine::GameObject& filter = f.rt.GetScene().CreateObject("Filter");
    filter.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    filter.SetLayer(LayerIndex(ELayer::Solid));
    filter.AddComponent<Engine::BoxCollider>(Vec2{10.0f, 1.0f});
    filter.AddComponent<FilterObject>();
    // Shoots a new ball up at the filter and returns the height it ends at. The layer is set
    // through the event, as the rest of the game would do it. The extra frame at the end lets the
    // destruction take effect before the next ball is spawned.
    const auto shootUp = [&](ELayer layer) {
        MainBall& ball = f.SpawnBall({0.0f, 0.0f});
        Events().Ball.SetLayer.Invoke(layer);
        ball.Mover->SetGravityScale(0.0f);
        f.Steps(1);
        f.BodyOf(ball).SetVelocity({0.0f, 30.0f});
        f.Steps(20);
        const float y = ball.GetTransform().Position().y;
        ball.Owner().Destroy();
        f.rt.RunFrame();
        return y;
    };
    // Both balls stay below the filter at y = 5. The difference is the event: only the ball on the
    // Pass layer raises OnBoundWall, so the count goes from 0 to 1.
    EXPECT_LT(shootUp(ELayer::Ball), 5.0f) << "a wall for the normal ball";
    EXPECT_EQ(*bounds, 0);
    EXPECT_LT(shootUp(ELayer::Pass), 5.0f);
    EXPECT_EQ(*bounds, 1);

    Engine::GameObject& weapon = f.rt.GetScene().CreateObject("Weapon");
    weapon.SetLayer(LayerIndex(ELayer::Weapon));
    weapon.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    // A trigger is not stopped by the solid wall, so the weapon can end only by being switched
    // off.
    weapon.AddComponent<Engine::CircleCollider>(0.3f).SetTrigger(true);
    auto& body = weapon.AddComponent<Engine::Body2D>();
    body.SetGravityScale(0.0f);
    body.SetVelocity({0.0f, 20.0f});
    f.Steps(20);
    EXPECT_FALSE(weapon.ActiveSelf()) << "weapons reaching a filter wall are switched off";
}
