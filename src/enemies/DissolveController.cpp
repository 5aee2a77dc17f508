/*
 * Runs the passage between stages as three coroutines, each started by a node event. Warp draws
 * the main ball into a portal and fades the screen out, CutScene pushes a separate ball with a
 * force curve, and BackToStage prepares the stage and announces the drop. The routines do not call
 * each other: Warp ends by raising OnEndFadeOutToFly, and CutScene ends by raising OnEndCutScene,
 * which starts BackToStage. keepScale carries the main ball's size from Warp to CutScene.
 * Abandoning or dying stops all three.
 */
#include "enemies/DissolveController.h"

#include "content/Library.h"
#include "enemies/EnemySeams.h"
#include "enemies/FlyingStarParticle.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/UIFlowMessage.h"
#include "framework/Area.h"
#include "framework/Chance.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/CircleCollider.h"
#include "types/EControlMode.h"
#include "types/ELayer.h"

namespace Quorvel {

void DissolveController::Awake() {
    Events().Node.OnDestroyLastEnemyCore.AddListener(this, &DissolveController::OnDestroyLastEnemyCore);
    Events().Node.OnStartCutScene.AddListener(this, &DissolveController::OnStartCutScene);
    Events().Node.OnEndCutScene.AddListener(this, &DissolveController::OnEndCutScene);
    Events().Node.OnAbandon.AddListener(this, &DissolveController::OnAbandonOrDeath);
    Events().Node.OnDeath.AddListener(this, &DissolveController::OnAbandonOrDeath);
}

float DissolveController::UnscaledStep() {
    // Physics runs 50 steps per real second at any non-zero scale: one step is the scaled step over the scale.
    const float scale = Engine::Time::TimeScale();
    // At half speed a scaled step of 0.01 gives 0.01 / 0.5 = 0.02 real seconds. A stopped clock
    // gives 0, which also avoids dividing by zero.
    return scale > 0.0f ? Engine::Time::FixedDeltaTime() / scale : 0.0f;
}

void DissolveController::OnDestroyLastEnemyCore() {
    if (EnemyRun().IsStageEditMode()) return;
    // Stopping the earlier run first keeps a repeated event from having two warps move the same
    // ball. The two handlers below do likewise.
    StopRoutine(warping);
    warping = StartRoutine(Warp());
}

void DissolveController::OnStartCutScene(ECutsceneUIState state) {
    StopRoutine(cutScene);
    cutScene = StartRoutine(CutScene(state));
}

void DissolveController::OnEndCutScene() {
    StopRoutine(backToStage);
    backToStage = StartRoutine(BackToStage());
}

// A stopped routine never reaches its closing lines, so the portal that Warp would have removed is
// destroyed here, along with the cut scene ball.
void DissolveController::OnAbandonOrDeath() {
    StopRoutine(warping);
    StopRoutine(cutScene);
    StopRoutine(backToStage);
    if (Engine::GameObject* ball = cutSceneBall.Get()) ball->Destroy();
    // With the reference cleared, the next EnsureCutSceneBall builds a new ball, whether or not
    // the old one is gone yet.
    cutSceneBall.Reset();
    if (Engine::GameObject* p = portal.Get()) p->Destroy();
}

Engine::Routine DissolveController::Warp() {
    TimeScaleManager::ResetHyperSlow();
    TimeScaleManager::ResetCatchSlow();
    EnemyCamera().SetCameraFollow(false);
    Events().QV.SetControlMode.Invoke(EControlMode::Block);

    const Engine::Vec3 centre{0.0f, EnemyCamera().CameraFollowHeight(), 0.0f};
    if (const ParticleLibrary* particles = Library::Particle()) {
        // A missing library or an empty pick leaves out the portal alone; the ball still shrinks
        // into the centre.
        if (auto name = Chance::Pick(particles->Portals)) {
            portal = Engine::Ref<Engine::GameObject>(Engine::Instantiate(*name, nullptr, centre));
        }
    }
    Events().Audio.Play.Invoke(EClip::SFX_Wormhole);
    Events().Ball.SetLayer.Invoke(ELayer::Air);

    Engine::GameObject* ball = EnemyRun().MainBall();
    Engine::Body2D* body = ball ? ball->GetComponent<Engine::Body2D>() : nullptr;
    // Read before the body is stopped, because the direction and length feed the drift below.
    const Engine::Vec2 velocity = body ? body->Velocity() : Engine::Vec2{};
    if (body) body->SetVelocity({});
    const Engine::Vec3 direction{velocity.Normalized(), 0.0f};
    const float drift = velocity.Length() * WarpDriftShare;
    keepScale = ball ? ball->GetTransform().LocalScale() : Engine::Vec3{1.0f, 1.0f, 1.0f};
    // The ball may be destroyed during a wait, so each step asks this reference again instead of
    // keeping the raw pointer.
    const Engine::Ref<Engine::GameObject> ballRef(ball);

    float f = 0.0f;
    while (f < 1.0f) {
        co_await Engine::Wait::FixedStep();
        const float dt = UnscaledStep();
        // Counted in real time, so slow motion does not stretch the warp.
        f += dt / WarpDuration;
        Engine::GameObject* b = ballRef.Get();
        // Progress goes on without a ball, so the fade and the closing events are still reached.
        if (!b) continue;
        Engine::Transform& t = b->GetTransform();
        // The ball is moved here, not by the simulation.
        if (auto* rb = b->GetComponent<Engine::Body2D>()) rb->SetVelocity({});
        // The pull starts from the current position, not the first one, so it compounds: steps at
        // f = 0.25 and 0.5 leave 0.75 x 0.5 = 0.375 of the distance, drift aside. The drift itself
        // fades to nothing as f reaches 1.
        t.SetPosition(Engine::Mathf::Lerp(t.Position(), centre, f) +
                      direction * (Engine::Mathf::Lerp(drift, 0.0f, f) * dt));
        // Measured from the stored size, so the ball shrinks evenly and is half size at f = 0.5.
        t.SetLocalScale(Engine::Mathf::Lerp(keepScale, Engine::Vec3{}, f));
    }
    if (Engine::GameObject* b = ballRef.Get()) b->SetActive(false);
    EnemyStage().FadeScreen(true, FadeDuration);
    // The portal stays until the fade time has passed, so it does not vanish in view.
    co_await Engine::Wait::RealSeconds(FadeDuration);
    if (Engine::GameObject* p = portal.Get()) p->Destroy();
    Events().Node.OnEndFadeOutToFly.Invoke();
    Events().Ball.SetLayer.Invoke(ELayer::CutScene);
}

void DissolveController::ShowViews(ECutsceneUIState state) {
    if (Engine::GameObject* text = CutSceneUIViewText.Get()) text->SetActive(state != ECutsceneUIState::HideAll);
    if (Engine::GameObject* column = CutSceneUIViewColumn.Get()) column->SetActive(state == ECutsceneUIState::ShowAll);
}

// Works in two passes: stars are picked, scaled and placed while inactive, then all picked stars
// are activated and played together with the same delay.
void DissolveController::PlayChapterStars() {
    for (const auto& back : BackStars) {
        if (Engine::ParticleEffect* p = back.Get()) p->Owner().SetActive(false);
    }
    std::vector<FlyingStarParticle*> picked;
    const auto pickSide = [&](const std::vector<Engine::Ref<FlyingStarParticle>>& side, float minX, float maxX) {
        // A copy without the empty references, so picking works on the pool and leaves the member
        // list alone.
        std::vector<Engine::Ref<FlyingStarParticle>> pool;
        for (const auto& s : side) {
            if (s) pool.push_back(s);
        }
        for (int i = 0; i < StarsPerSide; ++i) {
            auto star = Chance::Pick(pool, true);
            if (!star) break;
            FlyingStarParticle* s = star->Get();
            s->Owner().SetActive(false);
            s->GetTransform().SetLocalScale(Engine::Mathf::Lerp(minScale, maxScale, Engine::Random::StaticValue()));
            s->GetTransform().SetLocalPosition(
                {Engine::Random::StaticRange(minX, maxX), Engine::Random::StaticRange(minY, maxY), 0.0f});
            picked.push_back(s);
        }
    };
    pickSide(LeftStars, leftMinX, leftMaxX);
    pickSide(RightStars, rightMinX, rightMaxX);
    for (FlyingStarParticle* star : picked) {
        star->Owner().SetActive(true);
        star->Play(Engine::Random::StaticRange(minSpeed, maxSpeed), StarDelay);
    }
}

Engine::GameObject* DissolveController::EnsureCutSceneBall() {
    // A living ball is reused as it is; layer, gravity and stage setup are applied only when one
    // is created.
    if (Engine::GameObject* ball = cutSceneBall.Get()) return ball;
    Engine::Transform* area = Area::CutScene();
    Engine::Transform* parent = area ? area : &GetTransform();
    const Engine::Vec3 below = parent->Position() + Engine::Vec3{0.0f, CutSceneBallDepth, 0.0f};
    std::string name = CutSceneBallTemplate;
    if (name.empty()) {
        // The library's template is a fallback for when this component names none.
        if (const TemplateLibrary* templates = Library::Templates()) name = templates->CutSceneBall;
    }
    Engine::GameObject* ball = name.empty() ? nullptr : Engine::Instantiate(name, parent, below);
    if (!ball) {
        // Without a template the cut scene still flies a plain body.
        ball = &GetTransform().Owner().GetScene().CreateObject("CutSceneBall", parent);
        ball->GetTransform().SetPosition(below);
        ball->AddComponent<Engine::CircleCollider>(0.5f);
    }
    ball->SetLayer(LayerIndex(ELayer::CutScene));
    Engine::Body2D* body = ball->GetComponent<Engine::Body2D>();
    // A template may come without a body, and the flight needs one to take the force. Gravity is
    // switched off so it does not work against the force curve.
    if (!body) body = &ball->AddComponent<Engine::Body2D>();
    body->SetGravityScale(0.0f);
    EnemyStage().SetupCutSceneBall(*ball);
    cutSceneBall = Engine::Ref<Engine::GameObject>(ball);
    return ball;
}

Engine::Routine DissolveController::CutScene(ECutsceneUIState state) {
    EnemyRun().SetTutorialButtonVisible(false);
    EnemyCamera().CameraSnapshot("CutScene");
    EnemyStage().FadeScreen(false, FadeDuration);
    SendUIFlowMessage(UIFlowMessage::CutScene);
    ShowViews(state);

    if (state == ECutsceneUIState::TextOnly) {
        PlayChapterStars();
    } else {
        for (const auto& back : BackStars) {
            Engine::ParticleEffect* p = back.Get();
            if (!p) continue;
            p->Owner().SetActive(true);
            // Stars already playing are left alone, so they do not restart.
            if (!p->IsPlaying()) p->Play(true);
        }
    }

    Engine::GameObject* ball = EnsureCutSceneBall();
    const Engine::Ref<Engine::GameObject> ballRef(ball);
    // A reused ball still has the place, speed and spin of its last flight, so all three are reset
    // before the new one.
    ball->GetTransform().SetLocalPosition({0.0f, CutSceneBallDepth, 0.0f});
    ball->SetActive(true);
    if (auto* body = ball->GetComponent<Engine::Body2D>()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
    ball->GetTransform().SetLocalScale(keepScale);
    Events().Audio.PlayUI.Invoke(EClip::Event_StageMove);

    float f = 0.0f;
    while (f < 1.0f) {
        co_await Engine::Wait::FixedStep();
        // Uses the scaled step, unlike Warp: at half time scale the flight takes twice as long in
        // real time.
        f += Engine::Time::FixedDeltaTime() / CutSceneDuration;
        if (Engine::GameObject* b = ballRef.Get()) {
            if (auto* body = b->GetComponent<Engine::Body2D>()) body->AddForce({0.0f, Force * ForceCurve.Evaluate(f)});
        }
    }
    if (Engine::GameObject* b = ballRef.Get()) b->SetActive(false);
    EnemyStage().FadeScreen(true, FadeDuration);
    co_await Engine::Wait::RealSeconds(FadeDuration);
    SendUIFlowMessage(UIFlowMessage::EndCutScene);
    ShowViews(ECutsceneUIState::HideAll);
    Events().Ball.SetLayer.Invoke(ELayer::Ball);
    // Warp shrank the main ball to almost nothing, so its stored size is given back before play
    // resumes.
    if (Engine::GameObject* main = EnemyRun().MainBall()) main->GetTransform().SetLocalScale(keepScale);
    EnemyCamera().SetCameraFollow(true);
    // Raised last, because it starts BackToStage, which expects the views hidden and the ball's
    // layer and size restored.
    Events().Node.OnEndCutScene.Invoke();
}

Engine::Routine DissolveController::BackToStage() {
    EnemyCamera().CameraSnapshot("Game");
    Events().Node.OnPrepareStage.Invoke();
    EnemyStage().FadeScreen(false, FadeDuration);
    // This wait runs in game time, unlike the real-time fade waits, so a slowed clock also delays
    // the drop.
    co_await Engine::Wait::Seconds(DropDelay);
    Events().Node.OnReadyToDropBall.Invoke();
}

}  // namespace Quorvel
