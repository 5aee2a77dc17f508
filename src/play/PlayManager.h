#pragma once
// The controller of a run, from the moment the play view opens until the run
// ends in results, game over or the lobby. It sets up the run and each stage
// (building the stage from its layout, abilities, the equipped item, timer,
// hyper stock and weakpoint chance), creates the main ball, and carries the
// run from stage to stage through the hub's events: stage start, kills and
// combos, the clear with its slow motion and camera drag, what follows a
// stage, the two deaths, game over, abandoning and the endings.
//
// The run's shared state is static so that other subsystems read it without
// a reference. Handlers are registered when created and kept for the scene.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/ChapterSkinData.h"
#include "events/EventTypes.h"
#include "items/EItemInvoke.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/core/Subscription.h"
#include "platform/tween/AnimationCurve.h"
#include "play/PlayManagerState.h"
#include "replay/IReplayReceiver.h"
#include "stage/ChapterStageDataLibrary.h"
#include "types/AbilityValues.h"
#include "types/EAbility.h"
#include "types/EChapter.h"
#include "types/ECutsceneUIState.h"
#include "types/StageForm.h"

namespace Quorvel::Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel {

class BackgroundGridOverlayController;
class BallSpawnController;
class CatcherAreaViewer;
class EarningsManager;
class EnemyParts;
class HyperCounterController;
class MainBall;
class TimerController;
class WallResizer;

class PlayManager : public Engine::Component, public Engine::SingleInstance<PlayManager>, public IReplayReceiver {
public:
    // Authored references (set by the play view's builder).
    bool IsTimeAttackMode = false;
    Engine::Ref<BallSpawnController> BallSpawnController_;
    bool TEST_ALWAYS_BONUSGAME = false;
    Engine::Ref<HyperCounterController> HyperCounter;
    Engine::Ref<TimerController> Timer_;
    Engine::Ref<EarningsManager> Earnings;
    Engine::Ref<Engine::GameObject> HeartCounterView;
    Engine::Ref<Engine::GameObject> BossHPView;
    Engine::Ref<Engine::GameObject> TimeAttackTimerView;
    Engine::Ref<Engine::GameObject> TutorialButtonUI;
    Engine::Ref<Engine::GameObject> PauseButtonUI;
    Engine::Ref<WallResizer> WallResizer_;
    Engine::Ref<Engine::GameObject> BallObjectsParent;
    Engine::Ref<Engine::GameObject> EnemyObjectsParent;
    Engine::Ref<Engine::GameObject> GimmickObjectsParent;
    Engine::AnimationCurve TimeoutCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Engine::AnimationCurve FalldownCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    std::array<Engine::Ref<Engine::SpriteRenderer>, 5> TutorialBackImages;
    Engine::Ref<BackgroundGridOverlayController> BackGrid;
    Engine::Ref<Engine::SpriteRenderer> BackTile;
    /// World units between repeats of the back tile's pattern.
    static constexpr float BackTileSize = 2.4f;
    Engine::Ref<CatcherAreaViewer> Catcher;

    // Run state.
    int TotalParts = 0;
    std::vector<Engine::Ref<EnemyParts>> ListBossParts;
    bool DuringStage = false;
    /// The background tile shown now: the chapter's pattern name, or the time-attack in-game tile.
    std::string ShownBackTile = "Grid";

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static PlayManagerState& State();

    /// Upward speed above which leaving a flipper fires the flipper-push trigger.
    static constexpr float FlipperPushSpeed = 14.8f;
    static constexpr float ClearSlowDuration = 0.4f;
    static constexpr float CameraDragDuration = 0.4f;
    static constexpr float RetryDropDelay = 0.5f;
    static constexpr int TimeoutSteps = 50;

    void Awake() override;
    /// During a replay's playback: the recorded pause-button taps.
    bool TakesReplayInput(const ReplayInput& input) const override;
    void TakeReplayInput(const ReplayInput&) override { Back(); }
    void Update() override;
    void OnDestroy() override;

    // Run set-up.
    void Setup();
    void BuildStage(const StageLayoutPtr& data);
    void CreateMainBall();
    void SetupTimer();
    void ResetStatus();
    void ResetCameraPosition();
    void ResetWeapons();
    void PlayBGM();
    void RunTimer();
    void RefillHyper();
    void OnStartShowHyperDirection();
    void SetBallScale(float additiveScaleValue);
    void UpdateBossHP();
    void FlowListenerBallDestroy();
    /// The back key and the pause button: pauses, or resumes when paused (recorded for the replay).
    void OnClickBackButtonInGame();
    void OnShowPausePopup() { State().OnPause = true; }
    void OnHidePausePopup() { State().OnPause = false; }
    void ForceOpenTutorialPopup();
    void SetupStageObjects();
    void SetupWeakpointExposure();
    void OnSuccessTimeAttackMode(bool fadeIn);

    static void UseItem(EItemInvoke invoke);
    static Engine::Vec3 BallScale() { return State().ballScale; }
    static float BallSpeedWeight();
    static const Quorvel::AbilityValues& AbilityValues();
    static bool HasHyperShot();
    /// The boss bar's ratio: unbroken boss parts over TotalParts (1 when there are none).
    float BossHPRatio() const;

private:
    /// The back step itself, from the player or from a replay's tape.
    void Back();
    /// The replay channels of the back step: a tap on the pause button (delivered with the frame's
    /// input) and the back key (read during the frame's update).
    static constexpr std::uint8_t BackFromUI = 0;
    static constexpr std::uint8_t BackFromKey = 1;
    friend class PlayManagerTestAccess;

    void SetupAbilityValues();
    void SetupItemEquipment();
    void RefreshChapterLook();
    void CheckTutorialPopup();
    void ShowView(const Engine::Ref<Engine::GameObject>& view, std::string_view name, bool visible);
    void ClearAnchor(const Engine::Ref<Engine::GameObject>& anchor);
    void BuildGimmicks(const StageDesignData& stage);
    void BuildEnemies(const StageDesignData& stage, bool boss);
    void ApplyTutorialBacks(const StageDesignData& stage);
    void SetTutorialButtonVisible(bool visible);
    void DestroyItemHolder();
    void DeactivateWeapons();
    void StopGrid();
    void SetFloatingScore(bool on);
    void ResetSlowFactors();

    // Run flow handlers (registered in Awake, in this order).
    void OnRaiseAbilityValue(EAbility ability, AbilityValue value);
    void OnBallAppear(Engine::Ref<MainBall> ball);
    void OnEndAppearFromHole();
    void OnStartPlayingStage();
    void OnSendHyperDirection(Engine::Vec2 direction);
    void OnEnterCatchZone();
    void OnExitFlipper();
    void OnDestroyMainBall();
    void OnHitCore();
    void OnHitPart();
    void OnHitWeakPoint();
    void OnBoundWall();
    void OnTimerEnd();
    void OnEnemyDeath(int aliveCount, Engine::Ref<Engine::GameObject> deadCore);
    void OnReadyToDropBall();
    void OnFallDown();
    void OnFallDownDeath();
    void OnDestroyLastEnemyCore();
    void OnEndFadeOutToFly();
    void OnPrepareStage();
    void OnDeath();
    void ToGameOverProcess();
    void OnStartGameEnding();
    void OnEndGameOverSign();
    void OnAbandon();
    void OnChargeHyperCount(int count);
    void OnRecoverHyperShots();
    void OnMissHyperShot();
    void OnShowHeartCounterUI(int killsNeeded);

    void ComboStep();
    Engine::Routine LastKillSlow();
    Engine::Routine CameraDrag(float duration, Engine::Ref<Engine::GameObject> core);
    Engine::Routine TimeoutDelay();
    Engine::Routine RetryDrop();
    Engine::Routine DestroyAfter(Engine::Ref<Engine::GameObject> object, float seconds);
    void SpawnDeathEffect(const char* templateName, Engine::Vec3 euler, float lifetime);

    Quorvel::AbilityValues abilityValues;
    Engine::Subscription cameraDrag;
    Engine::RoutineHandle slowMotion;
    Engine::RoutineHandle dragging;
    Engine::RoutineHandle timeoutDelay;
    Engine::RoutineHandle retryDrop;
};

}  // namespace Quorvel
