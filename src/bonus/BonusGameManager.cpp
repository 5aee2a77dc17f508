/*
 * Drives one bonus game from preparation to hand-over. ResetGameBoard clears the state and shows
 * the board, StartBonusGame sets it moving, and OnBonusGameClear stops play and starts
 * EndSequence, which slows time, brakes, bursts what lies ahead, fades out and calls FinishGame.
 * The playing flag and the ending handle guard these steps: a start needs both idle, and an ending
 * needs playing. BlockInteractions can cut in at any point and leaves both idle.
 */
#include "bonus/BonusGameManager.h"

#include <algorithm>

#include "ball/MainBall.h"
#include "camera/Cam.h"
#include "data/PlayDataManager.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/UIFlowMessage.h"
#include "framework/Chance.h"
#include "framework/RoutineStop.h"
#include "framework/TimeScaleManager.h"
#include "fx/FullScreenFader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "replay/ReplayTape.h"
#include "types/ECutsceneUIState.h"
#include "types/ELayer.h"

namespace Quorvel {

namespace {
// The end shake: both axes, 0.2 units for 0.3 s (the slow-motion pause),
// full at the start, gone at the end, flat at both ends.
constexpr float EndShakeStrength = 0.2f;
constexpr float EndShakeSeconds = 0.3f;
Engine::AnimationCurve EndShakeCurve() {
    return Engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
}

// Null when the rig has no fader; FadeIn and FadeOut then do nothing and the game goes on without
// a fade.
FullScreenFader* ScreenFader() {
    Engine::GameObject* fader = Cam::Fader();
    return fader ? fader->GetComponent<FullScreenFader>() : nullptr;
}
}  // namespace

void BonusGameManager::Awake() {
    // An instance that fails to claim the slot adds no listeners and no replay receiver, so one
    // event does not prepare the game twice.
    if (!ClaimInstance(this)) return;
    ReplayTape::AddReceiver(*this);
    Events().QV.RunBonusGame.AddListener(this, &BonusGameManager::ResetGameBoard);
    Events().Node.OnAbandon.AddListener(this, &BonusGameManager::BlockInteractions);
}

void BonusGameManager::Start() {
    // The sign's tap is one of the run's actions: recorded, and taken from the tape during a replay.
    if (Engine::Button* button = StartButton.Get())
        button->OnClick.AddListener(this, [this] {
            // Live taps are dropped during playback; the recorded start comes in through
            // TakeReplayInput, which calls StartBonusGame directly.
            if (ReplayTape::Playing()) return;
            ReplayTape::Record(EReplayAction::BonusStart);
            StartBonusGame();
        });
    JoinCameraSnapshots();
    // The bonus view's bindings of the UI flow graph: its set-up only makes sure the
    // bonus camera takes part in the snapshots; the game itself starts on RunBonusGame.
    if (Engine::Runtime* rt = Engine::Runtime::CurrentOrNull(); rt && Engine::UISystem::Of(*rt)) {
        Engine::UIFlow& flow = Engine::UIFlow::Current();
        // Both bindings look the manager up when they run instead of capturing this, so a call
        // made after it is gone does nothing.
        flow.Bind("BonusGameManager.Setup", [] {
            if (HasInstance()) Instance()->JoinCameraSnapshots();
        });
        flow.Bind("BonusGameClearTypoEffect.Show", [] {
            if (!HasInstance()) return;
            if (BonusGameClearTypoEffect* banner = Instance()->ClearBanner.Get()) banner->Show();
        });
    }
}

void BonusGameManager::JoinCameraSnapshots() {
    Cam* cam = Cam::Instance();
    CameraStartEnabler* enabler = CameraEnabler.Get();
    if (!cam || !enabler) return;
    // Start, the UI flow and each ResetGameBoard come through here, so the scan keeps the bonus
    // camera from being listed twice.
    for (const auto& listed : cam->Cameras) {
        if (listed.Get() == enabler) return;
    }
    cam->Cameras.emplace_back(enabler);
}

void BonusGameManager::OnDestroy() {
    Events().QV.RunBonusGame.RemoveListeners(this);
    Events().Node.OnAbandon.RemoveListeners(this);
    if (Engine::Button* button = StartButton.Get()) button->OnClick.RemoveListeners(this);
}

void BonusGameManager::ResetGameBoard(bool viaCutsceneFlag) {
    // Comes first so that an earlier game's ending cannot go on to burst objects or call
    // FinishGame on the board being prepared.
    StopEnding();
    playing = false;
    viaCutscene = viaCutsceneFlag;
    earnings = 0;
    BonusGameBoard* board = Board.Get();
    if (!board) {
        Engine::Log::Error("Bonus", "the bonus game has no board; the run goes on without it");
        return;
    }
    board->Owner().SetActive(true);
    board->ResetBoard();
    if (BonusBallHeightPositioner* holder = board->HeightPositioner.Get()) holder->DragIn();
    if (BonusBall* ball = Ball.Get()) {
        // Stays off until StartBonusGame, so the ball meets no wall or coin while it is dragged
        // in.
        ball->SetCollierEnabled(false);
        ball->PrepareLook();
    }
    // Has to come before the snapshot is set, or a bonus camera not yet listed would miss it.
    JoinCameraSnapshots();
    Cam::SetSnapshot(ECameraSnapshot::Bonus);
    FadeIn(FadeInSeconds);
    Events().Audio.PlayBGM.Invoke(EClip::BGM_Bonus_Music);

    if (Engine::GameObject* tutorial = Tutorial.Get()) {
        // The flag is stored as soon as the tutorial is shown, so a game abandoned before its
        // start still counts as watched.
        const bool firstTime = !PlayDataManager::WatchedBonusTutorial();
        tutorial->SetActive(firstTime);
        if (firstTime) PlayDataManager::SetBonusTutorialWatched();
    }
    if (Engine::Button* button = StartButton.Get()) button->Owner().SetActive(true);
    if (BonusStageActionText* sign = ActionText.Get()) {
        // Re-enabling restarts the pulse from its start.
        sign->Owner().SetActive(false);
        sign->Owner().SetActive(true);
    }
}

void BonusGameManager::StartBonusGame() {
    // Only a prepared board starts: the start button lives on it.
    const BonusGameBoard* shown = Board.Get();
    // IsEnding is tested as well because playing is already false while the end sequence runs.
    if (playing || IsEnding() || !shown || !shown->Owner().ActiveInHierarchy()) return;
    if (Engine::Button* button = StartButton.Get()) button->Owner().SetActive(false);
    if (Engine::GameObject* tutorial = Tutorial.Get()) tutorial->SetActive(false);
    if (BonusStageActionText* sign = ActionText.Get()) sign->TapToStart = true;
    if (BonusBall* ball = Ball.Get()) ball->SetCollierEnabled(true);
    playing = true;
    if (BonusGameBoard* board = Board.Get()) {
        board->SetRecyclersEnabled(true);
        board->StartMoving();
    }
}

void BonusGameManager::BlockInteractions() {
    if (BonusBall* ball = Ball.Get()) ball->SetCollierEnabled(false);
    if (BonusGameBoard* board = Board.Get()) {
        board->StopPlatform();
        board->SetRecyclersEnabled(false);
    }
    playing = false;
    // Must precede StopAllRoutines: StopEnding lifts the slow motion only if it still finds the
    // ending running.
    StopEnding();
    StopAllRoutines();
}

void BonusGameManager::StopEnding() {
    // An ending cut short must not leave the game in its slow motion.
    if (ending.IsRunning()) TimeScaleManager::ResetLastKillSlow();
    RoutineStop::Stop(*this, ending);
}

void BonusGameManager::AddGoldGetCount() {
    ++earnings;
    if (earnings >= MaxEarnings) OnBonusGameClear();
}

void BonusGameManager::OnBonusGameClear() {
    if (BonusBall* ball = Ball.Get()) ball->SetCollierEnabled(false);
    // The first trigger passes and clears the flag before the sequence starts, so a wall hit and a
    // last coin in the same frame give one ending.
    if (!playing) return;
    playing = false;
    BonusGameBoard* board = Board.Get();
    if (board) {
        // Only the wave recycler is switched off; the decoration collider keeps its state, as the
        // platform goes on moving until it has braked.
        if (Engine::Collider2D* recycler = board->WaveCollider.Get()) recycler->SetEnabled(false);
        if (Quorvel::BallSlider* slider = board->BallSlider_.Get()) slider->SetAllowInput(false);
    }
    ending = StartRoutine(EndSequence());
}

Engine::Routine BonusGameManager::EndSequence() {
    CameraShaker* shaker = CamShaker.Get() ? CamShaker.Get() : Cam::Shaker();
    if (shaker) shaker->Shake(true, true, EndShakeStrength, EndShakeSeconds, EndShakeCurve());
    TimeScaleManager::SetLastKillSlow(EndSlowTimeScale);
    // Counted in real time, since a wait on time scaled by 0.05 would stretch 0.3 s to 6 s.
    co_await Engine::Wait::RealSeconds(EndSlowSeconds);
    TimeScaleManager::ResetLastKillSlow();

    BonusGameBoard* board = Board.Get();
    if (board) board->Brake();
    WaveMover* mover = board ? board->WaveMover_.Get() : nullptr;

    // Everything still on the track ahead of the ball bursts, nearest first.
    struct Target {
        // Kept as Refs because the bursts are spread over time: a target destroyed before its turn
        // reads as null and is skipped.
        Engine::Ref<Engine::GameObject> Object;
        Engine::Ref<BonusObject> Coin;
        float Distance;
    };
    std::vector<Target> targets;
    const Engine::Vec3 ballAt = Ball.Get() ? Ball->GetTransform().Position() : Engine::Vec3{};
    const auto consider = [&](Engine::GameObject& o, BonusObject* coin) {
        const Engine::Vec3 p = o.GetTransform().Position();
        // Height alone decides what bursts, while the full distance only sets the order. With the
        // ball at y = 10, an object at 11.3 is taken and one at 11.2 is left.
        if (p.y - ballAt.y > BurstAboveBall)
            targets.push_back(
                {Engine::Ref<Engine::GameObject>(&o), Engine::Ref<BonusObject>(coin), (p - ballAt).Length()});
    };
    if (mover) {
        for (auto& waveRef : mover->Waves) {
            Wave* wave = waveRef.Get();
            if (!wave) continue;
            for (Wave::WallRow* row : wave->Rows()) {
                for (auto& wall : *row) {
                    // Hidden walls and coins that can no longer be collected are passed over, so
                    // no burst appears where nothing is visible.
                    if (Engine::GameObject* o = wall.Get(); o && o->ActiveInHierarchy()) consider(*o, nullptr);
                }
            }
            for (Wave::CoinLane* lane : wave->CoinLanes()) {
                for (auto& slot : *lane) {
                    if (BonusObject* coin = slot.Get(); coin && coin->IsCollectable()) consider(coin->Owner(), coin);
                }
            }
        }
    }
    // Stable, so targets at equal distance keep the order they were gathered in: wave by wave,
    // walls before coins.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const Target& a, const Target& b) { return a.Distance < b.Distance; });
    for (Target& target : targets) {
        Engine::GameObject* o = target.Object.Get();
        if (!o) continue;
        // Each target draws its own effect; with an empty list the objects still vanish, just
        // without one.
        if (!MuzzleTemplate.empty()) {
            const std::string& burst =
                MuzzleTemplate[static_cast<std::size_t>(Chance::RandomIndex(static_cast<int>(MuzzleTemplate.size())))];
            Engine::Instantiate(burst, mover ? &mover->GetTransform() : nullptr, o->GetTransform().Position());
        }
        if (BonusObject* coin = target.Coin.Get())
            coin->HidePickup();
        else
            o->SetActive(false);
        // Paces the chain at one target per wait, so 40 targets take about 0.8 s or longer,
        // depending on the frame rate.
        co_await Engine::Wait::Seconds(BurstInterval);
    }

    if (board) {
        if (BonusBallHeightPositioner* holder = board->HeightPositioner.Get()) holder->DragOut();
    }
    co_await Engine::Wait::Seconds(FlyoutWait);
    // Awaited so that FinishGame changes the camera and hides the board only after the fade is
    // over.
    co_await FadeOut(FadeOutSeconds);
    FinishGame();
}

Engine::Routine BonusGameManager::FadeOut(float seconds) {
    FullScreenFader* fader = ScreenFader();
    if (!fader) co_return;
    fader->FadeOut(seconds);
    // The wait holds a Ref, not the raw pointer, so a fader destroyed midway ends the wait instead
    // of being read after its end.
    co_await Engine::Wait::Until(
        [fader = Engine::Ref<FullScreenFader>(fader)] { return !fader || !fader->IsFading(); });
}

void BonusGameManager::FadeIn(float seconds) {
    if (FullScreenFader* fader = ScreenFader()) fader->FadeIn(seconds);
}

void BonusGameManager::HideBoard() {
    if (BonusGameBoard* board = Board.Get()) board->Owner().SetActive(false);
}

void BonusGameManager::FinishGame() {
    SendUIFlowMessage(UIFlowMessage::BonusGameEnd);
    // The cut-scene path returns early: it sets no camera snapshot, prepares no stage and starts
    // no fade-in.
    if (viaCutscene) {
        Events().Node.OnStartCutScene.Invoke(ECutsceneUIState::TextOnly);
        HideBoard();
        return;
    }
    // The stage is prepared and the main ball restored to full size and its own layer before the
    // drop is announced; the fade-in comes last, so it reveals the finished scene.
    Cam::SetSnapshot(ECameraSnapshot::Game);
    Events().Node.OnPrepareStage.Invoke();
    if (MainBall* mainBall = PlayManager::State().MainBall_.Get())
        mainBall->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Events().Ball.SetLayer.Invoke(ELayer::Ball);
    Events().Node.OnReadyToDropBall.Invoke();
    HideBoard();
    FadeIn(BackToPlayFadeInSeconds);
}

}  // namespace Quorvel
