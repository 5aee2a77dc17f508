#pragma once
// The stage-leaving presentation. When the last core of a stage dies the
// ball is pulled into a portal and shrinks away (the warp); after the play
// flow has chosen what follows, the stage-move cut scene shows a star field
// and a rising ball, then the next stage is brought in.
//
// Handles NodeEvent.OnDestroyLastEnemyCore (warp; none in stage-edit mode),
// NodeEvent.OnStartCutScene, NodeEvent.OnEndCutScene (back to the stage),
// NodeEvent.OnAbandon and NodeEvent.OnDeath (the cut-scene ball goes).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/AnimationCurve.h"
#include "types/ECutsceneUIState.h"

namespace Quorvel {

class FlyingStarParticle;

class DissolveController : public Engine::Component {
public:
    static constexpr float WarpDuration = 1.4f;
    static constexpr float WarpDriftShare = 0.2f;
    static constexpr float CutSceneDuration = 1.8f;
    static constexpr float FadeDuration = 0.3f;
    static constexpr float DropDelay = 0.5f;
    static constexpr float StarDelay = 1.4f;
    static constexpr int StarsPerSide = 16;
    static constexpr float CutSceneBallDepth = -18.0f;

    /// Authored; not used by these sequences.
    Engine::AnimationCurve RiseCurve;
    /// Share of Force pushing the cut-scene ball over the cut scene's progress.
    Engine::AnimationCurve ForceCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float Force = 40.0f;
    float minSpeed = 10.0f;
    float maxSpeed = 20.0f;
    float leftMinX = -6.5f;
    float leftMaxX = -0.5f;
    float rightMinX = 0.5f;
    float rightMaxX = 6.5f;
    float minY = -14.0f;
    float maxY = 14.0f;
    Engine::Vec3 minScale{0.5f, 0.5f, 1.0f};
    Engine::Vec3 maxScale{1.2f, 1.2f, 1.0f};
    std::vector<Engine::Ref<FlyingStarParticle>> LeftStars;
    std::vector<Engine::Ref<FlyingStarParticle>> RightStars;
    Engine::Ref<Engine::GameObject> CutSceneUIViewColumn;
    Engine::Ref<Engine::GameObject> CutSceneUIViewText;
    std::vector<Engine::Ref<Engine::ParticleEffect>> BackStars;
    /// Template of the cut-scene ball (a body is added when it has none).
    std::string CutSceneBallTemplate;

    void Awake() override;

    /// The main ball's scale before the warp.
    Engine::Vec3 KeepScale() const { return keepScale; }
    bool IsPlaying() const { return warping.IsRunning() || cutScene.IsRunning() || backToStage.IsRunning(); }
    Engine::GameObject* CutSceneBall() const { return cutSceneBall.Get(); }

private:
    void OnDestroyLastEnemyCore();
    void OnStartCutScene(ECutsceneUIState state);
    void OnEndCutScene();
    void OnAbandonOrDeath();

    Engine::Routine Warp();
    Engine::Routine CutScene(ECutsceneUIState state);
    Engine::Routine BackToStage();

    void ShowViews(ECutsceneUIState state);
    void PlayChapterStars();
    Engine::GameObject* EnsureCutSceneBall();
    static float UnscaledStep();

    // One handle per sequence: a sequence raises the event that starts the
    // next one, which must not stop the sequence still running its last lines.
    Engine::RoutineHandle warping;
    Engine::RoutineHandle cutScene;
    Engine::RoutineHandle backToStage;
    Engine::Vec3 keepScale{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::GameObject> cutSceneBall;
    Engine::Ref<Engine::GameObject> portal;
};

}  // namespace Quorvel
