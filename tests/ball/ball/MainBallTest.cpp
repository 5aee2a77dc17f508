/*
 * Puts a ball into a BallField and checks what comes back as events, body velocity, layer and
 * power-up state. The contact test shoots the ball at hand-placed blocks and compares one ordered
 * log. The other tests invoke events as commands and then read the ball, its viewer or its
 * BallPenatrator. Where the ball needs an answer from the rest of the game, a fake is installed
 * first, so it is in place before the code that asks for it runs.
 */
#include <gtest/gtest.h>

#include "SeamFakes.h"
#include "ball/BallPenatrator.h"
#include "ball/BallSeams.h"
#include "ball/BallViewer.h"
#include "ball/ReactObject.h"
#include "ball/ball/BallField.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "framework/TimeScaleManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "types/ELayer.h"

using namespace Quorvel;
using namespace Quorvel::Testing;
using Engine::Vec2;

namespace {
// Returns the new object so that the caller can add the ReactObject that marks it. The block
// itself carries no mark, which the "unmarked" case relies on.
Engine::GameObject& Block(BallField& f, const char* name, Vec2 at, ELayer layer, bool trigger) {
    Engine::GameObject& o = f.rt.GetScene().CreateObject(name);
    o.GetTransform().SetPosition({at, 0.0f});
    o.SetLayer(LayerIndex(layer));
    o.AddComponent<Engine::BoxCollider>(Vec2{2.0f, 2.0f}).SetTrigger(trigger);
    return o;
}
}  // namespace

TEST(BallMainBall, ContactsWithMarkedObjectsBecomeBallEvents) {
    BallField f(false);
    f.Record(Events().Ball.OnEnterWall, "wall");
    f.Record(Events().Ball.OnHitEnemy, "enemy");
    // More events are recorded than the test expects to see. "weakpoint" and "exitFlipper" are
    // missing from the expected list, so either one firing by mistake would show up in the log and
    // fail the comparison.
    f.Record(Events().Ball.OnMainBallHitEnemyPart, "part");
    f.Record(Events().Ball.OnMainBallHitEnemyCore, "core");
    f.Record(Events().Ball.OnMainBallHitEnemyWeakpoint, "weakpoint");
    f.Record(Events().Ball.OnExitFlipper, "exitFlipper");
    f.Record(Events().Ball.OnExitBouncer, "exitBouncer");
    Engine::GameObject& core = Block(f, "core", {-6, 0}, ELayer::Enemy, true);
    core.AddComponent<ReactObject>(ESolidType::None, ETriggerType::Enemy);
    // Names one object as the core by comparing addresses and answers nullopt for the rest, so the
    // part and core events can come from that block alone.
    struct CoreOnly final : IBallContacts {
        explicit CoreOnly(Engine::GameObject& core) : core(core) {}
        std::optional<EEnemyPart> EnemyPartOf(Engine::GameObject& o) override {
            if (&o == &core) return EEnemyPart::Core;
            return std::nullopt;
        }
        Engine::GameObject& core;
    };
    InstallFake<IBallContacts, CoreOnly>(core);
    Block(f, "unmarked", {6, 0}, ELayer::Enemy, false);  // no ReactObject: ignored
    Block(f, "wall", {0, 6}, ELayer::Solid, false).AddComponent<ReactObject>(ESolidType::Wall, ETriggerType::None);
    Block(f, "bouncer", {0, -6}, ELayer::Enemy, true)
        .AddComponent<ReactObject>(ESolidType::None, ETriggerType::Bouncer);

    MainBall& ball = f.SpawnBall({0, 0});
    // Without gravity each shot stays on its axis and meets only the block placed there.
    ball.Mover->SetGravityScale(0.0f);
    Engine::Body2D& body = f.BodyOf(ball);
    // Starts each shot from the origin again, because the last one left the ball somewhere else.
    // The bar closes the shot's section of the log, so an event that arrives late lands in the
    // wrong section and is noticed.
    const auto shoot = [&](Vec2 velocity) {
        f.BodyOf(ball).SetPosition({0, 0});
        body.SetVelocity(velocity);
        f.Steps(40);
        f.log.push_back("|");
    };
    shoot({-20, 0});  // through the core's trigger
    shoot({20, 0});   // into the unmarked block
    shoot({0, 20});   // into the wall
    shoot({0, -20});  // through the bouncer
    // The order inside a shot counts too: the general enemy event comes before the part event, and
    // that before the core event. The two bars in a row are the shot into the unmarked block,
    // which logs nothing.
    const std::vector<std::string> expected{"enemy", "part", "core", "|", "|", "wall", "|", "exitBouncer", "|"};
    EXPECT_EQ(f.log, expected);
}

TEST(BallMainBall, ModeLayerAndImpulseCommandsReachTheBall) {
    BallField f(false);
    MainBall& ball = f.SpawnBall({0, 0});
    auto hyperBegun = f.Count(Events().Ball.OnBeginHyperShotMove);
    f.Steps(1);
    Events().Ball.SetLayer.Invoke(ELayer::Pass);
    EXPECT_EQ(ball.Owner().Layer(), LayerIndex(ELayer::Pass));
    EXPECT_EQ(ball.Viewer->Owner().Layer(), LayerIndex(ELayer::Pass)) << "the viewer follows the ball";
    Events().Ball.SetBallMode.Invoke(EBallMode::Off);
    EXPECT_EQ(ball.Viewer->Mode(), EBallMode::Off);

    // The second argument is not the speed that results: 100 straight up leaves the body moving at
    // 50.
    Events().Ball.HyperMove.Invoke({0.0f, 1.0f}, 100.0f);
    EXPECT_EQ(*hyperBegun, 1);
    EXPECT_NEAR(f.BodyOf(ball).Velocity().y, 50.0f, 1e-3f);
    Events().Ball.SetVelocityZero.Invoke();
    EXPECT_EQ(f.BodyOf(ball).Velocity(), Vec2{});
}

TEST(BallMainBall, AppearFromHoleFadesTheBodyInThenAnnouncesIt) {
    BallField f(false);
    // A scale other than 1 shows that the fade ends at the scale the run supplies and not at a
    // fixed one.
    struct Scaled final : IBallRun {
        Engine::Vec3 BallScale() override { return {1.5f, 1.5f, 1.0f}; }
    };
    InstallFake<IBallRun, Scaled>();
    MainBall& ball = f.SpawnBall({0, 0});
    // The ball is switched off first, so the command has to reach an inactive ball.
    ball.Owner().SetActive(false);
    auto appeared = f.Count(Events().Ball.OnAppear);
    auto ended = f.Count(Events().Ball.OnEndAppearFromHole);
    Events().Ball.AppearFromHole.Invoke();
    EXPECT_EQ(*appeared, 1);
    f.rt.RunFrames(6);  // 0.1 s: half way
    Engine::SpriteRenderer& body = *ball.Viewer->Body;
    // The half-way checks are loose bounds on purpose. They show that the body is already growing
    // and still dark, without fixing the shape of the fade.
    EXPECT_EQ(*ended, 0);
    EXPECT_GT(body.Owner().GetTransform().LocalScale().x, 0.4f);
    EXPECT_LT(body.Tint.r, 0.8f);
    // 6 + 8 frames are about 0.23 s, just past the end of the 0.2 s fade, so the end event must
    // have come exactly once by now.
    f.rt.RunFrames(8);
    EXPECT_EQ(*ended, 1);
    EXPECT_NEAR(body.Owner().GetTransform().LocalScale().x, 1.5f, 1e-5f);
    EXPECT_GT(body.Tint.r, 0.9f);
}

TEST(BallBallPenatrator, PowerUpsStackAndAWallClearsThemAll) {
    BallField f(false);
    MainBall& ball = f.SpawnBall({0, 0});
    auto& pierce = *ball.GetComponent<BallPenatrator>();
    f.Steps(1);
    // Power-ups add up in both count and time: two of 1 hit and 1 s give 2 hits and 2 s. No frame
    // runs before the checks, so none of that time has passed yet.
    Events().Ball.OnPowerUp.Invoke(1, Engine::TimeSpan::FromSeconds(1));
    Events().Ball.OnPowerUp.Invoke(1, Engine::TimeSpan::FromSeconds(1));
    EXPECT_EQ(pierce.Penatration, 2);
    EXPECT_NEAR(pierce.PowerUpTime.TotalSeconds(), 2.0, 1e-6);
    EXPECT_EQ(ball.Owner().Layer(), LayerIndex(ELayer::Pass));

    // An enemy hit uses up one penetration (2 to 1), while a wall takes whatever is left and ends
    // the power-up, which also puts the ball back on its normal layer.
    Events().Ball.OnHitEnemy.Invoke();
    EXPECT_EQ(pierce.Penatration, 1);
    Events().Ball.OnEnterWall.Invoke();
    EXPECT_EQ(pierce.Penatration, 0);
    EXPECT_FALSE(pierce.IsPowering());
    EXPECT_EQ(ball.Owner().Layer(), LayerIndex(ELayer::Ball));

    // The last penetration ends it too.
    Events().Ball.OnPowerUp.Invoke(1, Engine::TimeSpan::FromSeconds(5));
    // Nearly all of the 5 s are left here, so only the used-up count can have ended the power-up.
    Events().Ball.OnHitEnemy.Invoke();
    EXPECT_FALSE(pierce.IsPowering());
    EXPECT_EQ(ball.Owner().Layer(), LayerIndex(ELayer::Ball));
}

TEST(BallBallPenatrator, PowerUpTimeRunsOnRealTimeThroughAPause) {
    BallField f(false);
    MainBall& ball = f.SpawnBall({0, 0});
    auto& pierce = *ball.GetComponent<BallPenatrator>();
    f.Steps(1);
    // No enemy is hit in this test, so the 3 penetrations stay unused and only the time can end
    // the power-up. The waits of 0.4 s and 0.2 s lie on either side of its 0.5 s.
    Events().Ball.OnPowerUp.Invoke(3, Engine::TimeSpan::FromSeconds(0.5));
    TimeScaleManager::PauseGame();
    f.Seconds(0.4);
    EXPECT_TRUE(pierce.IsPowering());
    f.Seconds(0.2);
    EXPECT_FALSE(pierce.IsPowering()) << "a pause does not extend the power-up";
    EXPECT_EQ(pierce.Penatration, 0);
    EXPECT_EQ(ball.Owner().Layer(), LayerIndex(ELayer::Ball));
}
