#pragma once
// Runs the bonus game after a boss stage: prepares the board when the run
// asks for it (QVEvent.RunBonusGame), starts it on the start button, counts
// the coins, ends it on a wall hit or at MaxEarnings coins, and hands the run
// back: to the next stage, or to the chapter cut scene when the next stage
// lies in another chapter (the RunBonusGame flag).
//
// Ending happens once per game: the first trigger stops play (later pickups
// and walls are ignored) and starts the end sequence.

#include <string>
#include <vector>

#include "bonus/BonusBall.h"
#include "bonus/BonusGameBoard.h"
#include "bonus/BonusGameClearTypoEffect.h"
#include "bonus/BonusStageActionText.h"
#include "camera/CameraShaker.h"
#include "camera/CameraStartEnabler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "replay/IReplayReceiver.h"

namespace Quorvel {

class BonusGameManager final : public Engine::Component,
                               public Engine::SingleInstance<BonusGameManager>,
                               public IReplayReceiver {
public:
    /// Objects more than this far above the ball burst when the game ends.
    static constexpr float BurstAboveBall = 1.26f;
    static constexpr float EndSlowTimeScale = 0.05f;
    static constexpr float EndSlowSeconds = 0.3f;
    static constexpr float BurstInterval = 0.02f;
    static constexpr float FlyoutWait = 1.5f;
    static constexpr float FadeOutSeconds = 0.3f;
    static constexpr float FadeInSeconds = 0.3f;
    static constexpr float BackToPlayFadeInSeconds = 0.2f;

    Engine::Ref<BonusGameBoard> Board;
    int MaxEarnings = 100;
    Engine::Ref<BonusBall> Ball;
    Engine::Ref<Engine::Button> StartButton;
    Engine::Ref<BonusStageActionText> ActionText;
    Engine::Ref<Engine::GameObject> Tutorial;
    /// Burst effects shown where the track's objects vanish at the end.
    std::vector<std::string> MuzzleTemplate;
    /// Shakes the bonus camera; the rig's shaker (Cam) when unset.
    Engine::Ref<CameraShaker> CamShaker;
    /// The clear banner, shown by the UI flow graph ("BonusGameClearTypoEffect.Show").
    Engine::Ref<BonusGameClearTypoEffect> ClearBanner;
    /// The bonus camera; joined to the rig's snapshot list when first run.
    Engine::Ref<CameraStartEnabler> CameraEnabler;

    bool IsPlaying() const { return playing; }
    bool IsEnding() const { return ending.IsRunning(); }
    bool ViaCutscene() const { return viaCutscene; }
    int Earnings() const { return earnings; }

    void ResetGameBoard(bool viaCutsceneFlag);
    void StartBonusGame();
    /// Freezes the board where it is (the run was abandoned).
    void BlockInteractions();
    /// Counts a coin; the MaxEarnings-th ends the game as a full clear.
    void AddGoldGetCount();
    /// Ends the game (a wall hit, the last coin, or ExplodeBall).
    void OnBonusGameClear();
    void ExplodeBall() { OnBonusGameClear(); }

    void Awake() override;
    void Start() override;
    /// During a replay's playback: taps the start sign when the recorded player did.
    bool TakesReplayInput(const ReplayInput& input) const override { return input.Action == EReplayAction::BonusStart; }
    void TakeReplayInput(const ReplayInput&) override { StartBonusGame(); }
    void OnDestroy() override;

private:
    Engine::Routine EndSequence();
    Engine::Routine FadeOut(float seconds);
    void FadeIn(float seconds);
    void FinishGame();
    void HideBoard();
    void JoinCameraSnapshots();
    void StopEnding();

    bool playing = false;
    bool viaCutscene = false;
    int earnings = 0;
    Engine::RoutineHandle ending;
};

}  // namespace Quorvel
