/*
 * Plays the warp after the last enemy core is destroyed and the cut scenes, with real physics but
 * a faked run and camera. WarpScene builds the objects and runs one frame; each test then raises a
 * Node event, advances frames and compares the objects' state and the order of the texts in
 * FlowSpy. Raising an event runs its handlers at once, so some checks come before any frame has
 * passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "SeamFakes.h"
#include "content/ContentDirectory.h"
#include "enemies/DissolveController.h"
#include "enemies/EnemySeams.h"
#include "enemies/FlyingStarParticle.h"
#include "enemies/StageWarpBuilder.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsSystem.h"
#include "types/EnumNames.h"

namespace Quorvel {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// Records the flow events the warp and the cut scene raise.
struct FlowSpy : Engine::Component {
    std::vector<std::string> events;
    void Awake() override {
        Events().Ball.SetLayer.AddListener(
            this, [this](ELayer l) { events.push_back("SetLayer:" + std::string(EnumName(l))); });
        Events().Node.OnEndFadeOutToFly.AddListener(this, [this] { events.push_back("OnEndFadeOutToFly"); });
        Events().Node.OnEndCutScene.AddListener(this, [this] { events.push_back("OnEndCutScene"); });
        Events().Node.OnPrepareStage.AddListener(this, [this] { events.push_back("OnPrepareStage"); });
        Events().Node.OnReadyToDropBall.AddListener(this, [this] { events.push_back("OnReadyToDropBall"); });
    }
};

// The run's side of the warp: the scene's ball, and whether the stage editor runs the stage.
struct WarpRun final : IEnemyRun {
    // The ball is held by reference and handed out as the main ball, so it must stay alive as long
    // as the warp may ask for it.
    explicit WarpRun(Engine::GameObject& ball) : ball(ball) {}
    Engine::GameObject* MainBall() override { return &ball; }
    bool IsStageEditMode() override { return editMode; }
    Engine::GameObject& ball;
    bool editMode = false;
};

// The member order matters: the references are initialised from top to bottom, and each needs the
// runtime, or the object declared before it.
struct WarpScene {
    GameTestRuntime rt;
    Engine::GameObject& warp;
    DissolveController& dissolve;
    FlowSpy& spy;
    Engine::GameObject& ball;
    Engine::Body2D& body;
    // Points to the installed fake, so a test can change editMode after the scene is built.
    WarpRun* run = nullptr;

    // The comma expression adds the physics system before the warp is built. The spy comes after
    // the warp, so the warp's own handlers are called ahead of the spy's.
    WarpScene()
        : warp((rt.AddSystem<Engine::PhysicsSystem>(
                    Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json"))),
                BuildStageWarp(rt.GetScene(), nullptr, ContentDirectory::PathOf("templates/enemies.json")))),
          dissolve(*warp.GetComponent<DissolveController>()),
          spy(rt.GetScene().CreateObject("spy").AddComponent<FlowSpy>()),
          ball(rt.GetScene().CreateObject("ball")),
          body(ball.AddComponent<Engine::Body2D>()) {
        ball.SetLayer(LayerIndex(ELayer::Ball));
        ball.AddComponent<Engine::CircleCollider>(0.3f);
        // Without gravity, only the velocity a test sets and the warp itself move the ball.
        body.SetGravityScale(0.0f);
        struct Camera final : IEnemyCamera {
            // The tests expect the centre of the warp at this height, (0, 5).
            float CameraFollowHeight() override { return 5.0f; }
        };
        run = &InstallFake<IEnemyRun, WarpRun>(ball);
        InstallFake<IEnemyCamera, Camera>();
        // One frame passes before a test raises its first event.
        rt.RunFrame();
    }

    // The lists also hold stars that are switched off, so their size does not tell how many are
    // flying.
    int Active(const std::vector<Engine::Ref<FlyingStarParticle>>& stars) const {
        int n = 0;
        for (const auto& s : stars) n += s->Owner().ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST(EnemiesDissolveController, FastBallDriftsWhilePulledIntoThePortalAndVanishesAfterTheWarp) {
    WarpScene s;
    const Vec3 start{2.0f, 3.0f, 0.0f};
    s.ball.GetTransform().SetPosition(start);
    s.ball.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    s.body.SetVelocity({30.0f, 0.0f});
    // The layer change is logged during this call, before the ball has moved.
    Events().Node.OnDestroyLastEnemyCore.Invoke();
    EXPECT_EQ(s.spy.events, (std::vector<std::string>{"SetLayer:Air"}));

    // The first step: towards the centre (0, 5) by f, plus 20 % of the speed along the old direction.
    const float f = 0.02f / DissolveController::WarpDuration;
    // A frame may pass without a physics step, so this waits for the first change of position
    // instead of counting frames.
    s.rt.RunUntil([&] { return s.ball.GetTransform().Position() != start; }, 5);
    // With a duration of 1.4 s, f is 1/70. The drift is 20 % of 30, so 6 units per second, and
    // fades with 1 - f. That gives x = 2 - 0.0286 + 0.1183 = 2.0897 and y = 3 + 2/70 = 3.0286: at
    // first the drift outweighs the pull, and the ball moves away from the centre in x.
    const Vec3 expected =
        start + (Vec3{0.0f, 5.0f, 0.0f} - start) * f + Vec3{1.0f, 0.0f, 0.0f} * (6.0f * (1.0f - f) * 0.02f);
    EXPECT_NEAR(s.ball.GetTransform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(s.ball.GetTransform().Position().y, expected.y, 1e-3f);
    // The size from before the warp is kept, as the ball itself shrinks to 0 on the way.
    EXPECT_EQ(s.dissolve.KeepScale(), (Vec3{0.8f, 0.8f, 1.0f}));

    // 1.4 s of physics steps: the ball reaches the centre at scale 0 and switches off.
    s.rt.RunFrames(76);
    EXPECT_TRUE(s.ball.ActiveSelf());
    ASSERT_TRUE(s.rt.RunUntil([&] { return !s.ball.ActiveSelf(); }, 10));
    EXPECT_NEAR(s.ball.GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(s.ball.GetTransform().Position().y, 5.0f, 1e-3f);
    EXPECT_NEAR(s.ball.GetTransform().LocalScale().x, 0.0f, 1e-3f);
    EXPECT_EQ(s.spy.events.size(), 1u) << "the screen fades out before the play flow takes over";
    // These frames cover the fade. The ball's layer changes only after OnEndFadeOutToFly.
    s.rt.RunFrames(19);
    EXPECT_EQ(s.spy.events, (std::vector<std::string>{"SetLayer:Air", "OnEndFadeOutToFly", "SetLayer:CutScene"}));
}

TEST(EnemiesDissolveController, StageEditModeStartsNoWarp) {
    WarpScene s;
    // Set after the warp was built, so the flag has to be read when the event arrives.
    s.run->editMode = true;
    Events().Node.OnDestroyLastEnemyCore.Invoke();
    // Longer than the whole warp in the test above, which takes at most 5 + 76 + 10 + 19 = 110
    // frames, so a warp that did start would have shown itself.
    s.rt.RunFrames(120);
    EXPECT_TRUE(s.spy.events.empty());
    EXPECT_TRUE(s.ball.ActiveSelf());
}

TEST(EnemiesDissolveController, ChapterCutSceneFliesSixteenStarsASideThenBringsTheStageBack) {
    WarpScene s;
    Events().Node.OnStartCutScene.Invoke(ECutsceneUIState::TextOnly);
    EXPECT_EQ(s.Active(s.dissolve.LeftStars), DissolveController::StarsPerSide);
    EXPECT_EQ(s.Active(s.dissolve.RightStars), DissolveController::StarsPerSide);
    // No frame has run since the event, so these are the starting positions, and they must lie
    // inside the controller's own bounds. Stars left inactive have no place to check.
    for (const auto& star : s.dissolve.LeftStars) {
        if (!star->Owner().ActiveSelf()) continue;
        const Vec3 p = star->GetTransform().LocalPosition();
        EXPECT_TRUE(p.x >= s.dissolve.leftMinX && p.x <= s.dissolve.leftMaxX && p.y >= s.dissolve.minY &&
                    p.y <= s.dissolve.maxY);
        EXPECT_TRUE(star->IsFlying());
    }
    for (const auto& back : s.dissolve.BackStars) EXPECT_FALSE(back->Owner().ActiveSelf());
    Engine::GameObject* cutSceneBall = s.dissolve.CutSceneBall();
    ASSERT_NE(cutSceneBall, nullptr);
    // Taken before any frame runs, as the mark against which the rise is measured.
    const float startY = cutSceneBall->GetTransform().Position().y;

    // 1.8 s of rising, a 0.3 s fade, the stage comes back and the ball drops 0.5 s later.
    s.rt.RunFrames(100);
    EXPECT_GT(cutSceneBall->GetTransform().Position().y, startY);
    ASSERT_TRUE(
        s.rt.RunUntil([&] { return !s.spy.events.empty() && s.spy.events.back() == "OnReadyToDropBall"; }, 120));
    // The controller's own OnEndCutScene handler (registered before the spy's) raises OnPrepareStage at once.
    EXPECT_EQ(s.spy.events,
              (std::vector<std::string>{"SetLayer:Ball", "OnPrepareStage", "OnEndCutScene", "OnReadyToDropBall"}));
    // The ball is only switched off here, not destroyed, so the pointer can still be read.
    EXPECT_FALSE(cutSceneBall->ActiveSelf());

    // Other cut scenes show the back stars instead; abandoning removes the cut-scene ball.
    Events().Node.OnStartCutScene.Invoke(ECutsceneUIState::ShowAll);
    for (const auto& back : s.dissolve.BackStars) EXPECT_TRUE(back->Owner().ActiveSelf());
    Events().Node.OnAbandon.Invoke();
    // The abandoned ball is gone once this frame has ended; cutSceneBall must not be used from
    // here on.
    s.rt.RunFrame();
    EXPECT_EQ(s.dissolve.CutSceneBall(), nullptr);
    EXPECT_FALSE(s.dissolve.IsPlaying());
}

}  // namespace
}  // namespace Quorvel
