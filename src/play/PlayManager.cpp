/*
 * Sets up a run, builds its stages and creates its ball, and answers what other subsystems ask
 * about the run. Awake claims the single instance, then installs the seams, the UI flow bindings
 * and the event handlers; OnDestroy takes the seams and bindings away again. Setup works in a
 * fixed order, since the ability totals, the chapter look and the reset status have to be in place
 * before the item, stage, timer and hyper stock read them. State shared with other subsystems
 * lives in State(), outside the controller, while the ability totals belong to the instance.
 */
#include "play/PlayManager.h"

#include <string>

#include "balance/DataLibrary.h"
#include "ball/BallMover.h"
#include "ball/BallSeams.h"
#include "ball/BallSpawnController.h"
#include "ball/BallViewer.h"
#include "ball/CatcherAreaViewer.h"
#include "ball/ForceBalanceData.h"
#include "ball/MainBall.h"
#include "camera/BallFollower.h"
#include "camera/Cam.h"
#include "camera/CamState.h"
#include "camera/SmoothCamera.h"
#include "content/Library.h"
#include "content/TemplateLibrary.h"
#include "controls/ControlSeams.h"
#include "data/PlayDataManager.h"
#include "enemies/EnemyCell.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemySeams.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/TimerEvent.h"
#include "events/UIFlowMessage.h"
#include "framework/Area.h"
#include "framework/RunManager.h"
#include "fx/BackgroundGridOverlayController.h"
#include "fx/ChapterSkinTextures.h"
#include "fx/TutorialBackPictures.h"
#include "gimmicks/GimmickParent.h"
#include "gimmicks/GimmickSkin.h"
#include "hyper/HyperCounterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/AddScoreManager.h"
#include "play/EarningsManager.h"
#include "play/IRunItems.h"
#include "play/IRunLobby.h"
#include "play/IRunPopups.h"
#include "play/IRunPresentation.h"
#include "play/IStageTester.h"
#include "play/PlayManagerState.h"
#include "play/RunHud.h"
#include "play/RunSeams.h"
#include "play/ScoreManager.h"
#include "play/StageManager.h"
#include "play/TimeAttackManager.h"
#include "play/TimerController.h"
#include "replay/ReplayTape.h"
#include "stage/StagePieceBuilder.h"
#include "state/GameState.h"
#include "types/ECameraSnapshot.h"
#include "types/EClip.h"
#include "types/EnumNames.h"
#include "walls/WallResizer.h"

namespace Quorvel {

namespace {

// The abilities SetupAbilityValues raises at the start of a run. An ability left out here adds
// nothing at set-up, even if OnRaiseAbilityValue has a case for it.
constexpr std::array<EAbility, 5> AbilityOrder = {EAbility::TIMELIMIT, EAbility::HYPERSHOT, EAbility::GOLDGAIN,
                                                  EAbility::WEAKPOINT, EAbility::MOVESPEED};

}  // namespace

void PlayManager::Awake() {
    // A replay's pause-button taps reach the run controller as the button's did.
    ReplayTape::AddReceiver(*this);
    // A controller that fails to claim the instance stops here, before it can replace the seams or
    // register a second set of handlers.
    if (!ClaimInstance(this)) return;
    // A spawner set by the view's builder wins; otherwise one on the same object is used.
    if (!BallSpawnController_)
        BallSpawnController_ = Engine::Ref<BallSpawnController>(GetComponent<BallSpawnController>());

    // The seams other subsystems read the run through, installed while this run controller lives. Local
    // classes of a member function share its access to the controller.
    struct PlayRunSeam final : IPlayRun {
        bool IsTimeAttackRun() override { return HasInstance() && Instance()->IsTimeAttackMode; }
        bool IsTutorialPopupShowing() override { return RunPopups().IsTutorialPopupShowing(); }
        void RequestPause() override {
            if (HasInstance()) Instance()->OnClickBackButtonInGame();
        }
        // The ball is held by a Ref that can be empty, before the first ball or after one is
        // destroyed, so callers have to handle a missing position.
        std::optional<Engine::Vec3> MainBallPosition() override {
            if (MainBall* ball = State().MainBall_.Get()) return ball->GetTransform().Position();
            return std::nullopt;
        }
    };
    struct BallRunSeam final : IBallRun {
        float BallSpeedWeight() override { return PlayManager::BallSpeedWeight(); }
        Engine::Vec3 BallScale() override { return State().ballScale; }
        float CatchZoneAdditionalSlowenValue() override { return State().CatchZoneAdditionalSlowenValue; }
        float BounceScaler() override { return State().BounceScaler; }
    };
    struct ControlsRunSeam final : IControlsRun {
        bool HasHyperShot() override { return PlayManager::HasHyperShot(); }
        void RefillHyper() override {
            if (HasInstance()) Instance()->RefillHyper();
        }
        void RunTimer() override {
            if (HasInstance()) Instance()->RunTimer();
        }
        void SetTimeCalculating(bool value) override { State().TimeCalculating = value; }
        float AdditionalBallSpeedRate() override { return AbilityValues().AdditionalBallSpeedRate; }
    };
    struct EnemyRunSeam final : IEnemyRun {
        // The skin is optional until RefreshChapterLook fills it; a request before that gets a
        // default skin.
        EnemyChapterSkin CurrentChapterSkin() override {
            const auto& skin = State().CurrentChapterSkinData;
            return skin ? StagePieceBuilder::EnemySkinOf(*skin) : EnemyChapterSkin{};
        }
        Engine::GameObject* MainBall() override {
            // The type needs its namespace here because this method, also called MainBall, hides
            // the class name inside the struct.
            Quorvel::MainBall* ball = State().MainBall_.Get();
            return ball ? &ball->Owner() : nullptr;
        }
        bool IsStageEditMode() override { return RunManager::IsEditMode(); }
        void SetTutorialButtonVisible(bool visible) override {
            if (HasInstance()) Instance()->SetTutorialButtonVisible(visible);
        }
    };
    // The seam objects hold no pointer to this controller. They look up the instance or the shared
    // state on every call, and ownership passes to the seam registry.
    InstallSeam<IPlayRun>(std::make_unique<PlayRunSeam>());
    InstallSeam<IBallRun>(std::make_unique<BallRunSeam>());
    InstallSeam<IControlsRun>(std::make_unique<ControlsRunSeam>());
    InstallSeam<IEnemyRun>(std::make_unique<EnemyRunSeam>());

    // The play view's bindings of the UI flow graph.
    if (Engine::Runtime* rt = Engine::Runtime::CurrentOrNull(); rt && Engine::UISystem::Of(*rt)) {
        // Bound only when the runtime has a UI system, so a run without one still gets its seams
        // and event handlers. Each name bound here must also appear in the list in OnDestroy.
        Engine::UIFlow& flow = Engine::UIFlow::Current();
        flow.Bind("PlayManager.Setup", [] {
            if (HasInstance()) Instance()->Setup();
        });
        flow.Bind("PlayManager.FlowListenerBallDestroy", [] {
            if (HasInstance()) Instance()->FlowListenerBallDestroy();
        });
        flow.Bind("PlayManager.OnShowPausePopup", [] {
            if (HasInstance()) Instance()->OnShowPausePopup();
        });
        flow.Bind("PlayManager.OnHidePausePopup", [] {
            if (HasInstance()) Instance()->OnHidePausePopup();
        });
        flow.Bind("PlayManager.ForceOpenTutorialPopup", [] {
            if (HasInstance()) Instance()->ForceOpenTutorialPopup();
        });
    }

    // This handler does the adding for SetupAbilityValues. Setup reads the totals soon after the
    // event is raised, so it has to be registered before Setup runs.
    Events().QV.OnRaiseAbilityValue.AddListener(this, &PlayManager::OnRaiseAbilityValue);
    Events().Node.OnCreateMainBall.AddListener(this, &PlayManager::CreateMainBall);
    Events().Ball.OnAppear.AddListener(this, &PlayManager::OnBallAppear);
    Events().Ball.OnEndAppearFromHole.AddListener(this, &PlayManager::OnEndAppearFromHole);
    Events().Node.OnStartPlayingStage.AddListener(this, &PlayManager::OnStartPlayingStage);
    Events().QV.SendHyperDirection.AddListener(this, &PlayManager::OnSendHyperDirection);
    Events().Ball.OnEnterCatchZone.AddListener(this, &PlayManager::OnEnterCatchZone);
    Events().Ball.OnExitFlipper.AddListener(this, &PlayManager::OnExitFlipper);
    Events().QV.OnDestroyMainBall.AddListener(this, &PlayManager::OnDestroyMainBall);
    Events().QV.OnHitCore.AddListener(this, &PlayManager::OnHitCore);
    Events().QV.OnHitPart.AddListener(this, &PlayManager::OnHitPart);
    Events().QV.OnHitWeakPoint.AddListener(this, &PlayManager::OnHitWeakPoint);
    Events().QV.OnBoundWall.AddListener(this, &PlayManager::OnBoundWall);
    Events().Timer.OnTimerEnd.AddListener(this, &PlayManager::OnTimerEnd);
    Events().QV.OnEnemyDeath.AddListener(this, &PlayManager::OnEnemyDeath);
    Events().Node.OnReadyToDropBall.AddListener(this, &PlayManager::OnReadyToDropBall);
    Events().Ball.OnFallDown.AddListener(this, &PlayManager::OnFallDown);
    Events().Node.OnFallDownDeath.AddListener(this, &PlayManager::OnFallDownDeath);
    Events().Node.OnDestroyLastEnemyCore.AddListener(this, &PlayManager::OnDestroyLastEnemyCore);
    Events().Node.OnEndFadeOutToFly.AddListener(this, &PlayManager::OnEndFadeOutToFly);
    Events().Node.OnPrepareStage.AddListener(this, &PlayManager::OnPrepareStage);
    Events().Node.OnDeath.AddListener(this, &PlayManager::OnDeath);
    Events().Node.ToGameOverProcess.AddListener(this, &PlayManager::ToGameOverProcess);
    Events().Node.OnStartGameEnding.AddListener(this, &PlayManager::OnStartGameEnding);
    Events().Node.OnEndGameOverSign.AddListener(this, &PlayManager::OnEndGameOverSign);
    Events().Node.OnAbandon.AddListener(this, &PlayManager::OnAbandon);
    Events().QV.ChargeHyperCount.AddListener(this, &PlayManager::OnChargeHyperCount);
    Events().QV.RecoverHyperShots.AddListener(this, &PlayManager::OnRecoverHyperShots);
    Events().Ball.OnMissHyperShot.AddListener(this, &PlayManager::OnMissHyperShot);
    Events().QV.ShowHeartCounterUI.AddListener(this, &PlayManager::OnShowHeartCounterUI);
}

// Only the controller that holds the instance cleans up. Without this check, a duplicate that was
// turned away in Awake would remove the bindings and seams of the live one.
void PlayManager::OnDestroy() {
    if (Instance() != this) return;
    if (Engine::Runtime* rt = Engine::Runtime::CurrentOrNull(); rt && Engine::UISystem::Of(*rt)) {
        Engine::UIFlow& flow = Engine::UIFlow::Current();
        // The names must match those bound in Awake letter for letter; one missed here would leave
        // its binding in the flow graph.
        for (const char* binding :
             {"PlayManager.Setup", "PlayManager.FlowListenerBallDestroy", "PlayManager.OnShowPausePopup",
              "PlayManager.OnHidePausePopup", "PlayManager.ForceOpenTutorialPopup"})
            flow.Unbind(binding);
    }
    // The hub keeps handlers of destroyed owners out; the seams go back to their fallbacks.
    UninstallSeam<IPlayRun>();
    UninstallSeam<IBallRun>();
    UninstallSeam<IControlsRun>();
    UninstallSeam<IEnemyRun>();
}

// Prepares a whole run, and may be called again for the next one: the steps below overwrite what
// the previous run left in State(), which outlives a single run.
void PlayManager::Setup() {
    // Every run is recorded from here (or played back from a replay): the tape reseeds the generator
    // before the stage is chosen and built, so the run's randomness depends on its seed alone.
    ReplayTape::BeginRun(static_cast<int>(StageManager::StartChapter()), IsTimeAttackMode);
    ++State().SetupCount;
    State().OnPause = false;
    State().CurrentStage = StageManager::StartStage();

    const EChapter formChapter = StageManager::CurrentStageForm().Chapter;
    // A run that starts in Chapter0 counts as starting in Chapter1, and the time-attack target is
    // looked up with that value. CurrentChapter, set by RefreshChapterLook, is not changed this
    // way, so the look and the tutorial button still follow Chapter0.
    State().StartChapter = formChapter == EChapter::Chapter0 ? EChapter::Chapter1 : formChapter;
    if (IsTimeAttackMode) RunHud::SetTimeAttackTarget(State().StartChapter);

    // Comes before the stage is built because BuildStage takes its colours and skins from the
    // chapter skin and PlayBGM takes its clip from CurrentChapter.
    RefreshChapterLook();
    State().ClearLeastOneStage = false;
    // Runs before SetupItemEquipment, so whatever the item's start skill writes to the shared
    // state is kept instead of being reset.
    ResetStatus();
    Events().QV.OnStageResetup.Invoke();
    ResetCameraPosition();
    ResetWeapons();
    // The timer, the hyper stock and the weakpoint rate below all read these totals, so they have
    // to be worked out first.
    SetupAbilityValues();
    SetupItemEquipment();
    SetupStageObjects();
    SetupTimer();
    // The counter set by the builder is preferred, with the single instance as the second choice;
    // with neither, the run goes on without a hyper stock.
    if (HyperCounterController* counter = HyperCounter ? HyperCounter.Get() : HyperCounterController::Instance())
        counter->Prepare(abilityValues.FullHyperShotCount);
    // SetupStageObjects has had its turn by now, so the enemies of the layout exist when the rate
    // is broadcast.
    SetupWeakpointExposure();
    Events().Node.OnReadyToStartFirstStage.Invoke();
}

void PlayManager::RefreshChapterLook() {
    State().CurrentChapter = StageManager::CurrentStageInfo().Chapter;
    // The skin is null both when the library is not loaded and when it has no entry for this
    // chapter; the two cases share the fallback below.
    const ChapterSkinData* skin =
        Library::Has<ChapterSkinLibrary>() ? Library::ChapterSkin().Get(State().CurrentChapter) : nullptr;
    if (skin) {
        State().CurrentChapterSkinData = *skin;
    } else {
        ChapterSkinData fallback;
        // The fallback still carries the chapter, because BuildStage decides from the skin's
        // Chapter whether to show the tutorial button.
        fallback.Chapter = State().CurrentChapter;
        State().CurrentChapterSkinData = fallback;
    }
}

// Puts the run's modifiers back to neutral: factors that multiply return to 1 and those that add
// return to 0. Ability totals are not touched here; SetupAbilityValues clears them itself.
void PlayManager::ResetStatus() {
    ScoreManager::ResetScore();
    State().IsCombo = false;
    State().IsHyper = false;
    State().ShowHeartUIOnStageStart = false;
    State().BounceScaler = 1.0f;
    State().ballScale = {1.0f, 1.0f, 1.0f};
    State().CatchZoneAdditionalSlowenValue = 0.0f;
    if (EarningsManager* earnings = Earnings ? Earnings.Get() : EarningsManager::Instance()) earnings->ResetManager();
    if (BackgroundGridOverlayController* grid = BackGrid.Get()) grid->Initialize();
    SetFloatingScore(true);
    RunHud::ResetTimeAttack();
}

void PlayManager::ResetCameraPosition() {
    Cam::SetSnapshot(ECameraSnapshot::Game);
    BallFollower* follower = Cam::Follower();
    if (follower) {
        // Following is switched off before the move, so that the follower stays at the reset
        // position instead of tracking a ball from an earlier run.
        follower->SetFollow(false, nullptr);
        follower->GetTransform().SetPosition(Cam::State().ResetPosition);
    }
    // Given the same reset position as the follower, so the view does not glide over from wherever
    // the last run ended.
    if (SmoothCamera* damp = Cam::Damp()) {
        damp->GetTransform().SetPosition(Cam::State().ResetPosition);
        damp->MoveSmooth = true;
        damp->Snap();
    }
}

void PlayManager::ResetWeapons() {
    DeactivateWeapons();
}

void PlayManager::DeactivateWeapons() {
    Engine::Transform* weapons = Area::Weapons();
    if (!weapons) return;
    // Works on a copy of the child list, so the loop stays valid if a callback of SetActive adds
    // or removes children.
    const std::vector<Engine::Transform*> children = weapons->Children();
    for (Engine::Transform* child : children) {
        if (child->Owner().ActiveSelf()) child->Owner().SetActive(false);
    }
}

// Finds each ability's level, looks up its value in the balance data and raises it as an event;
// OnRaiseAbilityValue then adds it to the totals. An ability with no data is skipped and its total
// keeps the default.
void PlayManager::SetupAbilityValues() {
    // The handler adds to these totals, so without this reset a second Setup would count every
    // bonus twice.
    abilityValues = {};
    for (EAbility ability : AbilityOrder) {
        // Level 0 stands when the player has no record of the ability. It is still looked up in
        // the data, so a value defined for level 0 does count.
        int level = 0;
        if (StageTester().Switch("TEST_ABILITY")) {
            level = StageTester().AbilityLevel(static_cast<int>(ability));
        } else if (const AbilityPlayData* played = PlayDataManager::GetAbilityPlayData(ability)) {
            level = played->Level;
        }
        if (!Library::Has<AbilityDataLibrary>()) continue;
        const AbilityDataParent* data = Library::AbilityData().Get(ability);
        if (!data) continue;
        const DataValue value = data->GetValue(level);
        AbilityValue raised;
        // The balance data and the event use different variant types, so the value is unpacked and
        // repacked. Whatever is neither a time span nor an int must be a float, or std::get
        // throws.
        if (const auto* span = std::get_if<Engine::TimeSpan>(&value))
            raised = *span;
        else if (const auto* count = std::get_if<int>(&value))
            raised = *count;
        else
            raised = std::get<float>(value);
        Events().QV.OnRaiseAbilityValue.Invoke(ability, raised);
    }
}

// Each ability accepts one type of value: a time span for the limit, an int for hyper shots and a
// float for the three rates. A value of another type is dropped without a message. Values add up,
// so raising 2 and then 1 hyper shots gives 3 more.
void PlayManager::OnRaiseAbilityValue(EAbility ability, AbilityValue value) {
    switch (ability) {
        case EAbility::TIMELIMIT:
            if (const auto* span = std::get_if<Engine::TimeSpan>(&value))
                abilityValues.AdditionalLimitTimeSpan = abilityValues.AdditionalLimitTimeSpan + *span;
            return;
        case EAbility::HYPERSHOT:
            if (const auto* count = std::get_if<int>(&value)) abilityValues.FullHyperShotCount += *count;
            return;
        case EAbility::GOLDGAIN:
            if (const auto* rate = std::get_if<float>(&value)) abilityValues.AdditionalGoldEarningRate += *rate;
            return;
        case EAbility::WEAKPOINT:
            if (const auto* rate = std::get_if<float>(&value)) abilityValues.AdditionalWeakpointDiscoverRate += *rate;
            return;
        case EAbility::MOVESPEED:
            if (const auto* rate = std::get_if<float>(&value)) abilityValues.AdditionalBallSpeedRate += *rate;
            return;
    }
    // Every case above returns, so only an ability without a case gets here.
    Engine::Log::Error("Play", "Unknown Ability id called");
}

void PlayManager::SetupItemEquipment() {
    const auto [equipped, item] = PlayDataManager::LastItem();
    State().isItemEquipped = equipped;
    // Emptied before the early return, so a run without an item cannot reach the item object of
    // the run before.
    State().EquippedItem = {};
    if (!State().isItemEquipped) return;
    Engine::GameObject* spawned = RunItems().SpawnItem(item, Area::ItemHolder());
    // isItemEquipped stays true in this case while EquippedItem is empty. UseItem checks both, so
    // its later calls do nothing.
    if (!spawned) {
        Engine::Log::Warning("Play", "equipped item {} has no play object; the run goes on without it", EnumName(item));
        return;
    }
    // Stored before the start skill is used, because UseItem finds the item through State().
    // Initialising also has to come before that first skill.
    State().EquippedItem = Engine::Ref<Engine::GameObject>(spawned);
    RunItems().InitItem(*spawned);
    UseItem(EItemInvoke::OnStartGame);
}

// Runs the equipped item's skill for one moment of the run. It does nothing when no item is
// equipped, when its object is gone, or when the item has no skill for that moment, so callers
// need not check first.
void PlayManager::UseItem(EItemInvoke invoke) {
    if (!State().isItemEquipped) return;
    Engine::GameObject* item = State().EquippedItem.Get();
    if (!item || !RunItems().HasCapability(*item, invoke)) return;
    RunItems().RunSkill(*item, invoke);
}

void PlayManager::SetupStageObjects() {
    // With this switch on, the run's own layout is not built. Outside test mode that means an
    // error and no stage at all.
    if (StageTester().Switch("TEST_STAGE")) {
        if (!StageTester().IsTestMode()) {
            Engine::Log::Error("Play", "먼저 TestManager에서 테스트 모드로 설정하세요.");
            return;
        }
        StageTester().BuildStage();
        return;
    }
    // Covers a call made before a stage was chosen. If there is still none, BuildStage returns at
    // once.
    if (!State().CurrentStage) State().CurrentStage = StageManager::StartStage();
    BuildStage(State().CurrentStage);
}

void PlayManager::ClearAnchor(const Engine::Ref<Engine::GameObject>& anchor) {
    Engine::GameObject* holder = anchor.Get();
    if (!holder) return;
    // A copy again, since destroying the children may change the list being walked. The holder
    // itself stays for the next stage.
    const std::vector<Engine::Transform*> children = holder->GetTransform().Children();
    for (Engine::Transform* child : children) child->Owner().Destroy();
}

// Hiding a view that was not built is harmless and passes silently; only a request to show one is
// logged.
void PlayManager::ShowView(const Engine::Ref<Engine::GameObject>& view, std::string_view name, bool visible) {
    if (Engine::GameObject* o = view.Get()) {
        o->SetActive(visible);
    } else if (visible) {
        Engine::Log::Warning("Play", "the play view \"{}\" is not built; it cannot be shown", name);
    }
}

void PlayManager::SetTutorialButtonVisible(bool visible) {
    if (Engine::GameObject* button = TutorialButtonUI.Get()) button->SetActive(visible);
}

// Replaces the stage in play: it removes the old pieces, sets the views and background, fits walls
// and camera to the ceiling, then builds gimmicks and enemies. A null layout leaves the current
// stage as it is.
void PlayManager::BuildStage(const StageLayoutPtr& data) {
    if (!data) return;
    const StageDesignData& stage = *data;
    ClearAnchor(GimmickObjectsParent);
    ClearAnchor(EnemyObjectsParent);
    // The old enemies have just been destroyed, so they must be off this list before the new ones
    // are built.
    EnemyCore::State().ListAliveEnemies.clear();

    const bool boss = StageManager::IsCurrentBossStage();
    ShowView(BossHPView, "BossHP", boss);
    if (boss) {
        // BuildEnemies adds to this total and appends to the list, so both have to start empty or
        // the parts of an earlier boss would lower the new bar.
        TotalParts = 0;
        ListBossParts.clear();
    }
    SetTutorialButtonVisible(State().CurrentChapterSkinData &&
                             State().CurrentChapterSkinData->Chapter == EChapter::Chapter0);
    ShowView(HeartCounterView, "HeartCounter", State().ShowHeartUIOnStageStart);
    ShowView(TimeAttackTimerView, "TimeAttackTimer", IsTimeAttackMode);

    const ChapterSkinData skin = State().CurrentChapterSkinData.value_or(ChapterSkinData{});
    if (IsTimeAttackMode) {
        const TimeAttackManager* timeAttack = TimeAttackManager::Instance();
        // Only the name is chosen here, with a fixed one when no time-attack manager exists. The
        // pattern drawn on the tile is applied separately below.
        ShownBackTile = timeAttack ? timeAttack->TimeAttackModeIngameTile : std::string("TimeAttackIngame");
    } else {
        ShownBackTile = std::string(EnumName(skin.BackgroundTile));
    }
    // The tile keeps its own (faint) opacity; the chapter gives it its colour.
    if (Engine::SpriteRenderer* tile = BackTile.Get()) {
        tile->Tint = skin.BackGridColor.WithAlpha(tile->Tint.a);
        // The chapter's pattern repeats over the backdrop (a time-attack run keeps the chapter's pattern too).
        ChapterSkinTextures::ApplyBackTile(*tile, skin.BackgroundTile, BackTileSize);
    }

    if (WallResizer* walls = WallResizer_.Get()) walls->Resize(stage.CeilingHeight);
    // Layouts give the ceiling above the view's centre; the follower takes the height from the view's bottom.
    if (BallFollower* follower = Cam::Follower()) {
        // The orthographic size is half the view's height. If it were 5, a ceiling 12 above the
        // centre would be passed on as 17 above the bottom.
        follower->SetMaxYByStageHeight(stage.CeilingHeight + Engine::Camera::DefaultOrthographicSize, boss);
        // The stage opens on its top, under the HUD, and the view glides down to the ball while "Ready" shows:
        // the player sees every enemy before the launch, however tall the field.
        if (SmoothCamera* damp = Cam::Damp(); damp && follower->MaxY() > follower->MinY()) {
            damp->Snap();
            const Engine::Vec3 at = follower->GetTransform().LocalPosition();
            // Only the damped camera is raised to the top. The follower stays where it is, which
            // leaves the distance that the glide then closes. A field with no vertical room, where
            // MaxY is not above MinY, skips this.
            damp->GetTransform().SetLocalPosition(Engine::Vec3{at.x, follower->MaxY(), at.z} + damp->offset);
        }
    }

    BuildGimmicks(stage);
    BuildEnemies(stage, boss);
    // A layout without enemies leaves the boss bar and the music as they were. The bar is updated
    // only after BuildEnemies, which fills the parts it is worked out from.
    if (!stage.ListEnemySetups.empty()) {
        if (boss) UpdateBossHP();
        PlayBGM();
    }
    ApplyTutorialBacks(stage);
}

void PlayManager::BuildGimmicks(const StageDesignData& stage) {
    // Pieces go under the holder set by the builder, or under the area's own gimmick node when
    // none is set.
    Engine::Transform* parent = GimmickObjectsParent ? &GimmickObjectsParent->GetTransform() : Area::Gimmicks();
    const GimmickSkin skin =
        StagePieceBuilder::GimmickSkinOf(State().CurrentChapterSkinData.value_or(ChapterSkinData{}));
    for (const GimmickSetupData& entry : stage.ListGimmickSetups)
        StagePieceBuilder::BuildGimmick(entry, parent, skin, stage.Name);
}

void PlayManager::BuildEnemies(const StageDesignData& stage, bool boss) {
    Engine::Transform* parent = EnemyObjectsParent ? &EnemyObjectsParent->GetTransform() : Area::Enemies();
    const EnemyChapterSkin skin =
        StagePieceBuilder::EnemySkinOf(State().CurrentChapterSkinData.value_or(ChapterSkinData{}));
    std::vector<EnemyParts*> parts;
    // A null list tells the builder not to collect parts; they are needed only for the boss bar.
    for (const EnemySetupData& entry : stage.ListEnemySetups)
        StagePieceBuilder::BuildEnemy(entry, parent, skin, boss ? &parts : nullptr, stage.Name);
    if (!boss) return;
    // Kept as Refs, so a part destroyed during the fight reads as null in BossHPRatio instead of
    // as a dangling pointer.
    for (EnemyParts* part : parts) ListBossParts.emplace_back(part);
    TotalParts += static_cast<int>(parts.size());
}

void PlayManager::ApplyTutorialBacks(const StageDesignData& stage) {
    // Walks the five fixed image slots, not the layout's entries. Slots beyond the layout's list
    // are hidden so that pictures of the previous stage do not linger, and entries beyond the
    // fifth are not shown.
    for (std::size_t i = 0; i < TutorialBackImages.size(); ++i) {
        Engine::SpriteRenderer* image = TutorialBackImages[i].Get();
        if (!image) continue;
        if (i >= stage.TutorialBack.size()) {
            image->Owner().SetActive(false);
            continue;
        }
        const TutorialBGBundle& entry = stage.TutorialBack[i];
        const std::optional<Engine::Sprite> picture = TutorialBackPictures::Sprite(entry.Sprite);
        if (!picture) {
            Engine::Log::Warning("Play",
                                 "stage {}: TutorialBack[{}] names the picture \"{}\", which the game does not "
                                 "paint; it is left out",
                                 stage.Name, i, entry.Sprite);
            image->Owner().SetActive(false);
            continue;
        }
        image->Owner().SetActive(true);
        image->Shape = *picture;
        image->Tint = entry.Color;
        Engine::Transform& t = image->GetTransform();
        t.SetLocalPosition(entry.Position);
        t.SetLocalEulerAngles(entry.Euler);
        t.SetLocalScale(entry.Scale);
    }
}

// Sets the time without starting the clock, which RunTimer does. The ability's extra time is added
// to the stage's limit, so 60 seconds with a bonus of 5 gives 65.
void PlayManager::SetupTimer() {
    Events().Timer.SetTimer.Invoke(StageManager::StageLimitTime() + abilityValues.AdditionalLimitTimeSpan);
}

void PlayManager::SetupWeakpointExposure() {
    const bool test = StageTester().Switch("TEST_WEAKPOINT");
    // A base rate of 0.05 applies even without the ability; a bonus of 0.1 makes it 0.15. The test
    // switch ignores both and sends 1.
    Events().QV.ExposeWeakpointByRate.Invoke(test ? 1.0f : abilityValues.AdditionalWeakpointDiscoverRate + 0.05f);
}

void PlayManager::PlayBGM() {
    const std::string name = "BGM_" + std::string(EnumName(State().CurrentChapter));
    // The clip is found by name: Chapter1 becomes BGM_Chapter1. A chapter whose name matches no
    // clip gets the Chapter1 music.
    Events().Audio.PlayBGM.Invoke(ParseEnum<EClip>(name).value_or(EClip::BGM_Chapter1));
}

// Makes the ball from its template, inactive, and gives it its skin, top speed and scale before
// the item's first-spawn skill runs. If no usable ball comes out, the error is logged and State()
// keeps its previous ball reference.
void PlayManager::CreateMainBall() {
    if (CatcherAreaViewer* catcher = Catcher.Get()) catcher->Resetup();
    TemplateLibrary* names = Library::Templates();
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive to the end of the function. Without a template library the name is empty and nothing
    // is instantiated.
    const std::string& templateName = names ? names->MainBall_ : std::string();
    Engine::Vec3 at{};
    // The ball is placed at the catch zone, or at the origin when there is no spawner or no zone.
    if (BallSpawnController* spawner = BallSpawnController_.Get(); spawner && spawner->CatchZone)
        at = spawner->CatchZone->GetTransform().Position();
    Engine::Transform* parent = BallObjectsParent ? &BallObjectsParent->GetTransform() : nullptr;
    Engine::GameObject* o = templateName.empty() ? nullptr : Engine::Instantiate(templateName, parent, at);
    MainBall* ball = o ? o->GetComponent<MainBall>() : nullptr;
    if (!ball) {
        Engine::Log::Error("Play", "the main-ball template '{}' gave no ball", templateName);
        // An object was made but has no MainBall on it; it is removed so that it does not stay in
        // the scene.
        if (o) o->Destroy();
        return;
    }
    State().MainBall_ = Engine::Ref<MainBall>(ball);
    o->SetActive(false);
    if (BallViewer* viewer = ball->Viewer.Get()) {
        if (auto look = RunPresentation().SelectedBallSkin()) viewer->Setup(look, false);
        viewer->ShowVFX(false);
    }
    // The speed ability raises the cap as a share of the base value: a base of 20 with a rate of
    // 0.1 gives 22. This is the factor BallSpeedWeight reports.
    if (BallMover* mover = ball->Mover.Get())
        mover->SetMaxVelocity(ForceBalanceData::Current().BallMaxVelocity *
                              (1.0f + abilityValues.AdditionalBallSpeedRate));
    o->GetTransform().SetLocalScale(State().ballScale);
    Events().Ball.SetLayer.Invoke(ELayer::Ball);
    // Comes last, so the item's skill finds a ball that is registered in State() and already
    // scaled.
    UseItem(EItemInvoke::OnBallFirstSpawn);
}

void PlayManager::RunTimer() {
    if (!StageTester().Switch("TEST_NO_TIME_LIMT")) Events().Timer.RunTimer.Invoke();
}

void PlayManager::RefillHyper() {
    if (HyperCounterController* counter = HyperCounter ? HyperCounter.Get() : HyperCounterController::Instance())
        counter->ReFill();
}

void PlayManager::OnStartShowHyperDirection() {
    HyperCounterController* counter = HyperCounter ? HyperCounter.Get() : HyperCounterController::Instance();
    Events().QV.ShowHyperHUD.Invoke(counter ? counter->HyperCount() : 0);
}

// Takes the change from normal size, not the size itself: 0.2 gives 1.2 across and up, with the
// depth kept at 1. Only the shared value changes here; CreateMainBall applies it to the next ball.
void PlayManager::SetBallScale(float additiveScaleValue) {
    State().ballScale = {1.0f + additiveScaleValue, 1.0f + additiveScaleValue, 1.0f};
}

float PlayManager::BossHPRatio() const {
    // Also keeps the division below from running with a total of zero.
    if (TotalParts <= 0) return 1.0f;
    int alive = 0;
    for (const Engine::Ref<EnemyParts>& part : ListBossParts) {
        // A part counts as lost when it is broken or its object is gone. The total stays as built,
        // so 3 sound parts out of 4 give 0.75.
        if (const EnemyParts* p = part.Get(); p && !p->IsBroken()) ++alive;
    }
    return static_cast<float>(alive) / static_cast<float>(TotalParts);
}

void PlayManager::UpdateBossHP() {
    RunHud::SetBossHP(BossHPRatio());
}

// Passes the UI flow's call on as the hub event, so this controller's own handler and other
// listeners are reached the same way.
void PlayManager::FlowListenerBallDestroy() {
    Events().QV.OnDestroyMainBall.Invoke();
}

float PlayManager::BallSpeedWeight() {
    return 1.0f + AbilityValues().AdditionalBallSpeedRate;
}

const AbilityValues& PlayManager::AbilityValues() {
    // Gives callers something valid to refer to when no controller exists. Otherwise the reference
    // points into the controller and must not be kept beyond its life.
    static const Quorvel::AbilityValues none;
    return HasInstance() ? Instance()->abilityValues : none;
}

bool PlayManager::HasHyperShot() {
    if (StageTester().Switch("TEST_HYPERSHOT")) return true;
    PlayManager* self = Instance();
    // Being static, this has to find the controller first. Its own counter is used if set,
    // otherwise the single instance; with no counter at all the answer is no.
    HyperCounterController* counter =
        self && self->HyperCounter ? self->HyperCounter.Get() : HyperCounterController::Instance();
    return counter && counter->HyperCount() > 0;
}

// The state is not a member of the controller, so it can be read when no controller exists, and a
// new controller starts with whatever is in it until Setup resets it.
PlayManagerState& PlayManager::State() {
    return CurrentPart<PlayManagerState>();
}

}  // namespace Quorvel
