// The run flow half of PlayManager: the handlers that carry a run from the
// ball drop through every stage to its end, with their delays.

#include <string>

#include "ball/BallMover.h"
#include "ball/ForceBalanceData.h"
#include "ball/MainBall.h"
#include "camera/BallFollower.h"
#include "camera/Cam.h"
#include "camera/CameraShaker.h"
#include "camera/SmoothCamera.h"
#include "content/Library.h"
#include "content/ParticleLibrary.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/QuestEvent.h"
#include "events/ScoreEvent.h"
#include "events/TimerEvent.h"
#include "events/UIFlowMessage.h"
#include "framework/Area.h"
#include "framework/FrameworkSeams.h"
#include "framework/RoutineStop.h"
#include "framework/RunManager.h"
#include "framework/TimeScaleManager.h"
#include "fx/BackgroundGridOverlayController.h"
#include "fx/ClearTextEffect.h"
#include "fx/ComboTextEffect.h"
#include "hyper/HyperCounterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "play/AddScoreManager.h"
#include "play/IRunItems.h"
#include "play/IRunLobby.h"
#include "play/IRunPopups.h"
#include "play/IRunPresentation.h"
#include "play/IStageTester.h"
#include "play/PlayManager.h"
#include "play/RunHud.h"
#include "play/RunSeams.h"
#include "play/StageManager.h"
#include "play/TimerController.h"
#include "replay/ReplayTape.h"
#include "types/EClip.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

// Chapter0 counts as the tutorial: hits, combos, hyper shots and boss clears made there still
// score, but the handlers below use this test to keep them out of the quest counts.
bool InTutorial() {
    return PlayManager::State().CurrentChapter == EChapter::Chapter0;
}

// The counter wired to this manager wins over the shared instance. Either source may give null, so
// the caller tests the result.
HyperCounterController* Counter(PlayManager& self) {
    return self.HyperCounter ? self.HyperCounter.Get() : HyperCounterController::Instance();
}

/// Smooth fall from 1 to 0: flat tangents at both ends (1 - (3f^2 - 2f^3)).
Engine::AnimationCurve LastKillShakeCurve() {
    return Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

// Starts fast and slows to a stop: t = 0.5 already gives 0.75. The cut at 1 matters because the
// parabola falls again beyond it (t = 1.2 would give 0.96) and the camera would slide back.
float DragEase(float t) {
    if (t >= 1.0f) return 1.0f;
    return 2.0f * t - t * t;
}

std::string ChapterNumber(EChapter chapter) {
    return std::to_string(static_cast<int>(chapter));
}

}  // namespace

// --- Per frame: the back key ---

bool PlayManager::TakesReplayInput(const ReplayInput& in) const {
    // Only backs recorded from the on-screen button are accepted here; backs recorded from the key
    // are taken in Update.
    return in.Action == EReplayAction::Back && in.Channel == BackFromUI && DuringStage;
}

// The buttons are refreshed before the early return, so they also grey out on frames when no stage
// is running.
void PlayManager::Update() {
    // The HUD's pause and tutorial buttons act only during a stage; between stages, and while the ready and go
    // signs show, they are greyed out rather than taking taps that do nothing.
    for (const Engine::Ref<Engine::GameObject>* ref : {&PauseButtonUI, &TutorialButtonUI}) {
        Engine::GameObject* owner = ref->Get();
        if (Engine::Button* button = owner ? owner->GetComponent<Engine::Button>() : nullptr)
            button->Interactable = DuringStage;
    }
    if (!DuringStage) return;
    if (ReplayTape::Playing()) {
        // During playback the tape replaces live input, and the return below keeps replayed backs
        // from being recorded again.
        ReplayTape::TakeDue(EReplayAction::Back, EReplayAction::Back, BackFromKey,
                            [this](const ReplayInput&) { Back(); });
        return;
    }
    Engine::InputSystem* input = Engine::InputSystem::Of(Engine::Runtime::Current());
    // Start on a gamepad pauses and resumes, as the back key does.
    const bool back = input && (input->BackReleased() || input->GetPadUp(Engine::PadButton::Start));
    // The back key does nothing while a tutorial popup shows, and nothing is recorded, so the tape
    // holds only presses that reached Back().
    if (back && !RunPopups().IsTutorialPopupShowing()) {
        ReplayTape::Record(EReplayAction::Back, BackFromKey);
        Back();
    }
}

// Recorded on a different channel from the key, so that playback can send each kind of back along
// its own path.
void PlayManager::OnClickBackButtonInGame() {
    // A replay's pauses come from its tape, not from the player's taps.
    if (!DuringStage || ReplayTape::Playing()) return;
    ReplayTape::Record(EReplayAction::Back, BackFromUI);
    Back();
}

// One entry point for both pause and resume, so a replay needs only a single Back action. OnPause
// is read here but not written; this only hides the popup or asks for it.
void PlayManager::Back() {
    if (State().OnPause)
        RunPopups().HidePopup("PausePopup");
    else
        SendUIFlowMessage(UIFlowMessage::ShowPopupPause);
}

// --- Tutorial popups ---

void PlayManager::CheckTutorialPopup() {
    // Opens the popup of tutorial stages 1 to 3 by number, so stage 2 gives Tuto2Popup, and skips
    // a stage whose popup is already marked as watched.
    if (State().CurrentChapter != EChapter::Chapter0) return;
    const int stage = StageManager::StageNumber();
    if (stage < 1 || stage > 3) return;
    if (TutorialRecords().WatchedTutorial(stage)) return;
    RunPopups().ShowPopup("Tuto" + std::to_string(stage) + "Popup");
}

// Ignores the watched records, so the player can read a popup again. Stage 2 has two popups, and
// the boss flag chooses between them.
void PlayManager::ForceOpenTutorialPopup() {
    if (!DuringStage) return;
    const int stage = StageManager::StageNumber();
    if (stage == 1)
        RunPopups().ShowPopup("Tuto1Popup");
    else if (stage == 2)
        RunPopups().ShowPopup(StageManager::IsBossStage() ? "Tuto3Popup" : "Tuto2Popup");
}

// --- Bringing the ball in ---

void PlayManager::OnReadyToDropBall() {
    Events().Node.OnRespawnMainBall.Invoke();
}

void PlayManager::OnBallAppear(Engine::Ref<MainBall> ball) {
    // An empty ball reference still turns following on, but with a null target.
    if (BallFollower* follower = Cam::Follower()) follower->SetFollow(true, ball ? &ball->Owner() : nullptr);
}

void PlayManager::OnEndAppearFromHole() {
    Events().QV.SetControlMode.Invoke(EControlMode::Start);
}

// Setting DuringStage opens the gate that the back key, the HUD buttons and the last-kill handler
// test. The save and the grid overlay run only in play mode or with the test switch on.
void PlayManager::OnStartPlayingStage() {
    CheckTutorialPopup();
    DuringStage = true;
    if (RunManager::IsPlayMode() || StageTester().Switch("TEST_NO_TIME_LIMT")) {
        Events().QV.OnChapterStageStart.Invoke(State().CurrentChapter);
        RecordManager::Save();
        if (BackgroundGridOverlayController* grid = BackGrid.Get()) grid->RunOverlay();
    }
}

// --- During a stage ---

void PlayManager::OnHitPart() {
    // The score is added for every part hit; the item trigger needs a hyper shot still in flight,
    // and the boss HP is refreshed only while its view is active.
    Events().Score.AddScoreOnPartHit.Invoke();
    if (State().IsHyper) UseItem(EItemInvoke::OnHitByHyperShot);
    if (Engine::GameObject* view = BossHPView.Get(); view && view->ActiveInHierarchy()) UpdateBossHP();
}

void PlayManager::OnHitCore() {
    Events().Score.AddScoreOnCoreHit.Invoke();
    if (!InTutorial()) Events().Quest.OnKillEnemy.Invoke();
    ComboStep();
}

void PlayManager::OnHitWeakPoint() {
    Events().Score.AddScoreOnWeakpointHit.Invoke();
    if (!InTutorial()) {
        Events().Quest.OnKillEnemy.Invoke();
        // A weakpoint kill is also what the weakpoint quest counts.
        Events().Quest.OnHitWeakpoint.Invoke();
    }
    ComboStep();
}

// The first kill only arms the combo, and each later one pays out until OnEnterCatchZone clears
// the flag. With three kills in a row, the first sets IsCombo and the second and third each add a
// combo score.
void PlayManager::ComboStep() {
    if (!State().IsCombo) {
        State().IsCombo = true;
        return;
    }
    Events().Score.AddScoreCombo.Invoke();
    if (!InTutorial()) Events().Quest.OnCombo.Invoke();
    const Engine::Vec3 at = State().MainBall_ ? State().MainBall_->GetTransform().Position() : Engine::Vec3{};
    ComboTextEffect::Show(at);
}

// Reaching the catch zone ends the combo chain, so the next kill arms a new one instead of scoring
// as a combo.
void PlayManager::OnEnterCatchZone() {
    State().IsCombo = false;
    Events().QV.RecoverHyperShots.Invoke();
}

void PlayManager::OnExitFlipper() {
    MainBall* ball = State().MainBall_.Get();
    BallMover* mover = ball ? ball->Mover.Get() : nullptr;
    // Only a ball leaving upwards faster than FlipperPushSpeed fires the item trigger; a falling
    // ball, or one at exactly that speed, does not.
    if (mover && mover->Velocity().y > FlipperPushSpeed) UseItem(EItemInvoke::OnFlipperPush);
}

void PlayManager::OnBoundWall() {
    State().IsHyper = false;
}

void PlayManager::OnSendHyperDirection(Engine::Vec2 direction) {
    HyperCounterController* counter = Counter(*this);
    if (HasHyperShot()) {
        Events().Audio.Play.Invoke(EClip::SFX_HyperShot);
        if (counter) counter->UseHyper();
        // The direction is normalised, so the length of the input has no effect on the launch
        // speed, which comes from the balance data and the ball's speed weight.
        Events().Ball.HyperMove.Invoke(direction.Normalized(),
                                       ForceBalanceData::Current().HyperVelocity * BallSpeedWeight());
        // The ball now flies from a hyper shot until it bounds off a wall: its part hits
        // fire the item's hyper-hit trigger.
        State().IsHyper = true;
        if (!InTutorial()) Events().Quest.OnUseHypershot.Invoke();
    }
    // Asked a second time because UseHyper may have spent the last shot. With none left the ball
    // mode goes Off, which also covers a call that arrived with no shot to fire.
    if (!HasHyperShot()) Events().Ball.SetBallMode.Invoke(EBallMode::Off);
}

void PlayManager::OnMissHyperShot() {
    // The smoke needs a ball and the particle library, but the sound plays without either.
    if (MainBall* ball = State().MainBall_.Get(); ball && Library::Particle())
        SpawnDeathEffect(Library::Particle()->BallHyperShotMissSmoke.c_str(), {}, 2.0f);
    Events().Audio.Play.Invoke(EClip::SFX_NoHyper);
}

void PlayManager::OnChargeHyperCount(int count) {
    // The counter adds the shots itself (it listens to the same event); nothing to add twice here.
    (void)count;
}

void PlayManager::OnRecoverHyperShots() {
    RefillHyper();
}

void PlayManager::OnShowHeartCounterUI(int killsNeeded) {
    // This flag does more than show the counter: OnDeath also requires it before an equipped item
    // may take over a death.
    State().ShowHeartUIOnStageStart = true;
    ShowView(HeartCounterView, "HeartCounter", true);
    RunHud::SetupHeartCounter(killsNeeded);
}

void PlayManager::DestroyItemHolder() {
    Engine::Transform* holder = Area::ItemHolder();
    if (!holder) return;
    // Works on a copy of the child list, so destroying children cannot disturb the loop.
    const std::vector<Engine::Transform*> children = holder->Children();
    for (Engine::Transform* child : children) child->Owner().Destroy();
}

// The camera lets go before its target is destroyed. Clearing MainBall_ makes later handlers see
// that there is no ball, and clearing IsHyper keeps the next ball from inheriting the hyper-hit
// trigger.
void PlayManager::OnDestroyMainBall() {
    DestroyItemHolder();
    if (BallFollower* follower = Cam::Follower()) follower->SetFollow(false, nullptr);
    if (MainBall* ball = State().MainBall_.Get()) ball->Owner().Destroy();
    State().MainBall_ = {};
    State().IsHyper = false;
}

// --- Stage clear ---

void PlayManager::OnEnemyDeath(int aliveCount, Engine::Ref<Engine::GameObject> deadCore) {
    // DuringStage lets the clear run once per stage and ignores a last kill that comes after
    // OnDeath has ended the stage.
    if (aliveCount != 0 || !DuringStage) return;
    DuringStage = false;
    State().TimeCalculating = false;
    Events().Audio.Play.Invoke(EClip::SFX_LastFinish);
    State().ClearLeastOneStage = true;
    // With no ball the handler stops here: the stage counts as cleared, but no time score, clear
    // event or camera drag follows.
    if (!State().MainBall_) return;
    Events().Timer.PauseTimer.Invoke();
    if (RunManager::IsEditMode()) return;
    const Engine::TimeSpan rest = Timer_ ? Timer_->RestTime : Engine::TimeSpan{};
    // The value passed is the time used, not the time left: a limit of 60 s with 45 s remaining
    // gives 15 s. Without a timer, rest is zero and the full limit is passed.
    Events().Score.AddScoreOnTimeSave.Invoke(StageManager::StageLimitTime() - rest);
    Events().QV.OnChapterStageClear.Invoke(StageManager::CurrentStageForm());
    // Any earlier drag or slow motion is stopped first, so two routines never compete for the
    // camera or the time scale.
    RoutineStop::Stop(*this, dragging);
    RoutineStop::Stop(*this, slowMotion);
    dragging = StartRoutine(CameraDrag(CameraDragDuration, deadCore));
    slowMotion = StartRoutine(LastKillSlow());
}

// The wait counts real seconds because the routine itself slows game time, which would stretch a
// scaled wait. Stopping it early skips the reset on its last line, so whoever stops it must
// restart it, as OnEnemyDeath does, or reset the factor.
Engine::Routine PlayManager::LastKillSlow() {
    if (CameraShaker* shaker = Cam::Shaker()) shaker->Shake(true, true, 0.2f, ClearSlowDuration, LastKillShakeCurve());
    TimeScaleManager::SetLastKillSlow(TimeScaleManager::LastKillSlowFactor);
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::RealSeconds(ClearSlowDuration);
    TimeScaleManager::ResetLastKillSlow();
}

// Carries the view from the camera to the last core, then fires OnDestroyLastEnemyCore. If the
// core or the follower is missing the movement is skipped but the event still fires, since the
// rest of the clear sequence hangs on it.
Engine::Routine PlayManager::CameraDrag(float duration, Engine::Ref<Engine::GameObject> core) {
    BallFollower* follower = Cam::Follower();
    if (core && follower) {
        follower->SetFollow(false, nullptr);
        SmoothCamera* damp = Cam::Damp();
        const Engine::Vec3 start = damp ? damp->GetTransform().Position() : follower->GetTransform().Position();
        const Engine::Vec3 target = core->GetTransform().Position();
        float t = 0.0f;
        while (t < 1.0f) {
            // Unscaled time keeps the last-kill slow motion from lengthening the drag. With a
            // duration of 1 s and frames of 0.25 s, t runs 0.25, 0.5, 0.75, 1 and DragEase turns
            // that into 0.4375, 0.75, 0.9375, 1.
            t += Engine::Time::UnscaledDeltaTime() / duration;
            const Engine::Vec3 point = Engine::Mathf::Lerp(start, target, DragEase(t));
            // Looked up again on each pass because the follower may go away during a wait. Only
            // the height follows the core, within the follower's own clamp; x and z stay at 0.
            if (BallFollower* f = Cam::Follower())
                f->GetTransform().SetPosition({0.0f, f->ClampedPosition(point).y, 0.0f});
            // Leaves before the wait, so the closing event fires in the same frame as the final
            // position.
            if (t >= 1.0f) break;
            co_await Engine::Wait::NextFrame();
        }
    }
    if (BallFollower* f = Cam::Follower(); f && Cam::Main()) f->Reposition(Cam::Main()->GetTransform().Position());
    Events().Node.OnDestroyLastEnemyCore.Invoke();
}

void PlayManager::OnDestroyLastEnemyCore() {
    // The text appears at the camera's x and y with z at 0, so it lands in the middle of the view
    // wherever the drag ended.
    ClearTextEffect::Show(Cam::Main() ? Engine::Vec3{Cam::Main()->GetTransform().Position().x,
                                                     Cam::Main()->GetTransform().Position().y, 0.0f}
                                      : Engine::Vec3{});
    Events().Audio.PlayUI.Invoke(EClip::Event_StageClear);
    if (!InTutorial() && StageManager::IsBossStage()) Events().Quest.OnDefeatBoss.Invoke();
    Events().Score.UpdateScoreToGold.Invoke();
}

// --- Leaving a stage ---

void PlayManager::OnEndFadeOutToFly() {
    // Picks what follows a cleared stage: the lobby, a time attack result, the game ending, a
    // bonus game or the cutscene to the next stage.
    StopGrid();
    DeactivateWeapons();

    // Read before NextStage moves on, because the bonus game depends on the stage just finished.
    // Only boss stages outside the tutorial earn one.
    const StageInfo info = StageManager::CurrentStageInfo();
    bool bonusAfter = false;
    if (info.Chapter != EChapter::Chapter0) {
        bonusAfter = info.IsBoss;
    } else if (info.IsBoss && !ChapterRecords().IsChapterOpen(EChapter::Chapter1)) {
        // Beating the tutorial boss while Chapter1 is still closed ends the run in the lobby. Once
        // that chapter is open, the run goes straight on instead.
        Events().Node.OnAbandon.Invoke();
        RunLobby().RegisterLastTutorialPopup();
        SendUIFlowMessage(UIFlowMessage::ForceToLobby);
        RunPresentation().FadeScreenIn(0.3f);
        return;
    }

    // Has to be copied before NextStage, since the same call further down returns the new stage.
    const StageForm from = StageManager::CurrentStageForm();
    const NextStageResult next = StageManager::NextStage();
    RefreshChapterLook();

    // TextOnly remains for a change of chapter; leaving the tutorial hides everything, and a step
    // within one chapter shows everything.
    ECutsceneUIState caption = ECutsceneUIState::TextOnly;
    if (from.Chapter == EChapter::Chapter0)
        caption = ECutsceneUIState::HideAll;
    else if (State().CurrentChapter == from.Chapter)
        caption = ECutsceneUIState::ShowAll;

    if (!next.HasNext) {
        if (IsTimeAttackMode) {
            OnSuccessTimeAttackMode(true);
            return;
        }
        Events().QV.OnChapterClear.Invoke(from.Chapter);
        Events().Node.OnStartGameEnding.Invoke();
        return;
    }

    const StageForm to = StageManager::CurrentStageForm();
    const bool chapterChanged = to.Chapter != from.Chapter;
    if (chapterChanged) {
        // A time attack covers a single chapter, so crossing into the next one counts as success
        // rather than as a further stage.
        if (IsTimeAttackMode) {
            OnSuccessTimeAttackMode(true);
            return;
        }
        RunLobby().MarkChapterNewlyCleared(from.Chapter);
        Events().QV.OnChapterClear.Invoke(from.Chapter);
    }
    // Set only once the run is known to continue; the ending paths above leave the old layout in
    // place.
    State().CurrentStage = next.Stage;

    const std::string fromText = std::to_string(from.StageNumber);
    const std::string toText = to.IsBossStage ? "!" : std::to_string(to.StageNumber);
    // Going from stage 3 to 4 reads "STAGE 3" and "STAGE 4"; a boss ahead gives "!" and "BOSS
    // STAGE"; a new chapter puts chapter numbers in both captions.
    State().LastTransition = {from,
                              to,
                              fromText,
                              toText,
                              chapterChanged ? "CHAPTER " + ChapterNumber(from.Chapter) : "STAGE " + fromText,
                              chapterChanged ? "CHAPTER " + ChapterNumber(to.Chapter)
                                             : (toText == "!" ? std::string("BOSS STAGE") : "STAGE " + toText),
                              caption};
    StageLocation().SetupLocation(State().LastTransition);

    if (bonusAfter || TEST_ALWAYS_BONUSGAME) {
        SendUIFlowMessage(UIFlowMessage::BonusGame);
        // Counted before the event fires, so a listener that removes itself while being called
        // still counts as a bonus game.
        const int listeners = Events().QV.RunBonusGame.ListenerCount();
        Events().QV.RunBonusGame.Invoke(caption == ECutsceneUIState::TextOnly);
        // Without a bonus game the run goes on as the bonus game would end it.
        if (listeners == 0) {
            if (caption == ECutsceneUIState::TextOnly) {
                Events().Node.OnStartCutScene.Invoke(ECutsceneUIState::TextOnly);
            } else {
                Events().Node.OnPrepareStage.Invoke();
                Events().Node.OnReadyToDropBall.Invoke();
            }
        }
        return;
    }
    Events().Node.OnStartCutScene.Invoke(caption);
}

// Rebuilds the stage but does not drop the ball; callers fire OnReadyToDropBall themselves, at
// once or after a delay as RetryDrop does.
void PlayManager::OnPrepareStage() {
    ResetCameraPosition();
    Events().QV.OnStageResetup.Invoke();
    Events().QV.RecoverHyperShots.Invoke();
    SetupStageObjects();
    SetupTimer();
    SetupWeakpointExposure();
}

// --- Deaths ---

void PlayManager::SpawnDeathEffect(const char* templateName, Engine::Vec3 euler, float lifetime) {
    // The effect takes the ball's position, so this must run before the ball is destroyed. A
    // missing ball, an empty name or an unregistered template simply gives no effect.
    MainBall* ball = State().MainBall_.Get();
    if (!ball || !templateName || !*templateName) return;
    if (!Engine::Runtime::Current().Templates().Has(templateName)) return;
    Engine::GameObject* effect =
        Engine::Instantiate(templateName, Area::BallEffect(), ball->GetTransform().Position(), euler);
    if (!effect) return;
    StartRoutine(DestroyAfter(Engine::Ref<Engine::GameObject>(effect), lifetime));
}

Engine::Routine PlayManager::DestroyAfter(Engine::Ref<Engine::GameObject> object, float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    // The reference is checked again after the wait, because the effect may have been destroyed in
    // the meantime.
    if (Engine::GameObject* o = object.Get()) o->Destroy();
}

void PlayManager::OnTimerEnd() {
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    MainBall* ball = State().MainBall_.Get();
    if (BallMover* mover = ball ? ball->Mover.Get() : nullptr) {
        // Gravity goes off as well as the speed, or the ball would start to fall again during the
        // delay before OnDeath.
        mover->SetGravityScale(0.0f);
        mover->Stop();
    }
    if (CameraShaker* shaker = Cam::Shaker()) shaker->Shake(true, true, 0.4f, 2.5f, TimeoutCurve);
    if (Library::Particle())
        SpawnDeathEffect(Library::Particle()->BallTimeoutExplosion.c_str(), {-90.0f, 0.0f, 0.0f}, 4.0f);
    // Only one delay may be pending, otherwise OnDeath would fire twice.
    RoutineStop::Stop(*this, timeoutDelay);
    timeoutDelay = StartRoutine(TimeoutDelay());
}

Engine::Routine PlayManager::TimeoutDelay() {
    // Finds the ball anew on each call, since it can disappear between fixed steps.
    auto stopBall = [] {
        MainBall* ball = State().MainBall_.Get();
        if (BallMover* mover = ball ? ball->Mover.Get() : nullptr) mover->Stop();
    };
    if (State().MainBall_) Events().Audio.Play.Invoke(EClip::SFX_BallTimout);
    stopBall();
    // Holds the ball still for TimeoutSteps physics steps. With 3 steps it is stopped once before
    // the loop and again after steps 1 and 2; after step 3 the explosion sound and OnDeath follow
    // directly.
    for (int i = 0; i < TimeoutSteps; ++i) {
        co_await Engine::Wait::FixedStep();
        if (i < TimeoutSteps - 1) stopBall();
    }
    Events().Audio.Play.Invoke(EClip::SFX_BallExplosion);
    Events().Node.OnDeath.Invoke();
}

void PlayManager::OnFallDown() {
    Events().Timer.PauseTimer.Invoke();
    Events().Node.OnFallDownDeath.Invoke();
}

// Shake, effect and sound come before OnDeath, which can lead to the ball being destroyed.
void PlayManager::OnFallDownDeath() {
    if (CameraShaker* shaker = Cam::Shaker()) shaker->Shake(true, true, 0.3f, 1.2f, FalldownCurve);
    if (Library::Particle()) SpawnDeathEffect(Library::Particle()->BallFalldownExplosion.c_str(), {}, 3.0f);
    Events().Audio.Play.Invoke(EClip::SFX_BallExplosion);
    Events().Node.OnDeath.Invoke();
}

void PlayManager::ResetSlowFactors() {
    TimeScaleManager::ResetHyperSlow();
    TimeScaleManager::ResetCatchSlow();
}

void PlayManager::StopGrid() {
    if (BackgroundGridOverlayController* grid = BackGrid.Get()) grid->StopAll();
}

void PlayManager::SetFloatingScore(bool on) {
    if (AddScoreManager* scores = AddScoreManager::Instance()) scores->SetAsPlayingGame(on);
}

// Falls and timeouts both end up here, and the stage is closed first so that no late kill can
// clear it. After that comes a tutorial boss retry, a rescue by the equipped item, or game over.
void PlayManager::OnDeath() {
    DuringStage = false;
    State().TimeCalculating = false;
    if (State().CurrentChapter == EChapter::Chapter0 && StageManager::IsBossStage()) {
        Events().QV.OnDestroyMainBall.Invoke();
        Events().QV.SetControlMode.Invoke(EControlMode::Block);
        ResetSlowFactors();
        StopGrid();
        // The stage is rebuilt right away, but the new ball waits for RetryDrop, so the toast has
        // time to show.
        Events().Node.OnPrepareStage.Invoke();
        RunPopups().ShowPopup("TryAgainToast");
        RoutineStop::Stop(*this, retryDrop);
        retryDrop = StartRoutine(RetryDrop());
        return;
    }
    Engine::GameObject* item = State().EquippedItem.Get();
    // The rescue needs the heart counter flag, an equipped item that still exists and its
    // OnFallDown capability. The item then carries the run on, and no game over step is fired.
    if (State().ShowHeartUIOnStageStart && State().isItemEquipped && item &&
        RunItems().HasCapability(*item, EItemInvoke::OnFallDown)) {
        UseItem(EItemInvoke::OnFallDown);
        return;
    }
    Events().Node.ToGameOverProcess.Invoke();
}

Engine::Routine PlayManager::RetryDrop() {
    co_await Engine::Wait::Seconds(RetryDropDelay);
    Events().Node.OnReadyToDropBall.Invoke();
}

// Edit mode only hides the ball, and the never-die switch respawns it; both return before the run
// is torn down.
void PlayManager::ToGameOverProcess() {
    SetTutorialButtonVisible(false);
    if (RunManager::IsEditMode()) {
        if (MainBall* ball = State().MainBall_.Get()) ball->Owner().SetActive(false);
        return;
    }
    if (StageTester().Switch("TEST_NEVER_DIE")) {
        Events().Node.OnRespawnMainBall.Invoke();
        return;
    }
    Events().QV.OnDestroyMainBall.Invoke();
    Events().Audio.PlayUI.Invoke(EClip::Event_GameOver);
    SetFloatingScore(false);
    StopGrid();
    DeactivateWeapons();
    DestroyItemHolder();
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    // Death can come while a hyper or catch slowdown is active, and without this the slow time
    // would carry over into the game over screens.
    ResetSlowFactors();
    Events().Node.OnStartGameOverSign.Invoke();
}

void PlayManager::OnEndGameOverSign() {
    SendUIFlowMessage(IsTimeAttackMode ? UIFlowMessage::TimeAttackResult : UIFlowMessage::GameOver);
}

// --- Endings ---

void PlayManager::OnStartGameEnding() {
    Events().QV.OnDestroyMainBall.Invoke();
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    RunPresentation().FadeScreenIn(0.2f);
    SetTutorialButtonVisible(false);
    RunLobby().ShowComingSoonPopup();
    // Skips the game over sign but joins its path, so OnEndGameOverSign picks the result screen
    // for endings too.
    Events().Node.OnEndGameOverSign.Invoke();
}

// Stops the run without a result or game over step; leaving for the lobby is up to the caller, as
// in OnEndFadeOutToFly.
void PlayManager::OnAbandon() {
    if (MainBall* ball = State().MainBall_.Get()) ball->Owner().Destroy();
    State().MainBall_ = {};
    DuringStage = false;
    State().TimeCalculating = false;
    TimeScaleManager::ResetTutoPopupSlow();
    SetTutorialButtonVisible(false);
    StopGrid();
    SetFloatingScore(false);
}

void PlayManager::OnSuccessTimeAttackMode(bool fadeIn) {
    DuringStage = false;
    State().TimeCalculating = false;
    Events().QV.OnDestroyMainBall.Invoke();
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    ResetSlowFactors();
    RunHud::SucceedTimeAttack();
    SendUIFlowMessage(UIFlowMessage::TimeAttackResult);
    // The caller asks for a fade in when the screen has been faded out, as it has at the end of a
    // stage.
    if (fadeIn) RunPresentation().FadeScreenIn(0.2f);
}

}  // namespace Quorvel
