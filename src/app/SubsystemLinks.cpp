#include "app/SubsystemLinks.h"

#include "audio/AudioManager.h"
#include "ball/BallController.h"
#include "ball/BallHooks.h"
#include "ball/BallMover.h"
#include "ball/BallParent.h"
#include "ball/BallViewer.h"
#include "ball/Cam.h"
#include "ball/ForceBalanceData.h"
#include "ball/InputControllerHooks.h"
#include "enemies/AttackableObject.h"
#include "enemies/EnemyHooks.h"
#include "enemies/IEnemyPart.h"
#include "framework/LoadingManager.h"
#include "framework/RunManager.h"
#include "items/ItemHooks.h"
#include "platform/core/GameObject.h"
#include "play/HeartCounterController.h"
#include "play/PlayFlowHooks.h"
#include "progression/BallSkinLibrary.h"
#include "stage/TestManager.h"
#include "stage/TestStageBuilder.h"
#include "time/WorldTimeAPIReciever.h"
#include "ui/FullScreenFader.h"

namespace Quorvel::App {
namespace {

constexpr float CutSceneBallMaxVelocity = 120.0f;

FullScreenFader* ScreenFader() {
    Engine::GameObject* fader = Cam::Fader();
    return fader ? fader->GetComponent<FullScreenFader>() : nullptr;
}

}  // namespace

void LinkSubsystems() {
    // The loading screen goes on once the trusted clock's request has ended, whatever its answer.
    LoadingManager::TrustedTimeRequestEnded = [] {
        const ENIMTimeRequest state = WorldTimeAPIReciever::State();
        return state != ENIMTimeRequest::NotInitialized && state != ENIMTimeRequest::Connecting;
    };
    BallHooks::EnemyPartOf = [](Engine::GameObject& object) { return EnemyPartKindOf(object); };
    BallHooks::DisableAttacker = [](Engine::GameObject& object) { return DisableAttackableObject(object); };
    PlayFlowHooks::SelectedBallSkin = [] { return BallSkinLibrary::EquippedLook(); };
    // The stage tester's switches: all off unless its test mode is on.
    PlayFlowHooks::TestSwitch = [](std::string_view name) { return TestManager::Switch(name); };
    PlayFlowHooks::IsTestMode = [] { return TestManager::IsTestMode(); };
    PlayFlowHooks::TestAbilityLevel = [](int ability) {
        const TestManager* tester = TestManager::Instance();
        return tester ? tester->GetTestAbilityLevel(static_cast<EAbility>(ability)) : 0;
    };
    PlayFlowHooks::BuildTestStage = [] { BuildTestStage(); };
    // Stage editing is the run manager's EDIT mode; a normal game is never in it.
    PlayFlowHooks::IsStageEditMode = [] { return RunManager::IsEditMode(); };

    // The launch and the hyper shot push with the force balance's impulse; aiming slows the music.
    InputControllerHooks::HyperVelocity = [] { return ForceBalanceData::Current().HyperVelocity; };
    InputControllerHooks::SetMusicSlow = [](bool slow) {
        if (slow)
            AudioManager::SetBGMSpeedSlow();
        else
            AudioManager::SetBGMSpeedNormal();
    };

    // A piercing ball loses one penetration for every core or layer it goes through.
    EnemyHooks::SubtractPenetration = [](Engine::GameObject& attacker) {
        if (BallParent* ball = attacker.GetComponentInParent<BallParent>()) ball->SubtractPenatrationCount();
    };
    // The stage warp and the cut scene fade the whole screen through the camera rig's fader.
    EnemyHooks::FadeScreen = [](bool out, float seconds) {
        FullScreenFader* fader = ScreenFader();
        if (!fader) return;
        if (out)
            fader->FadeOut(seconds);
        else
            fader->FadeIn(seconds);
    };
    PlayFlowHooks::FadeScreenIn = [](float seconds) {
        if (FullScreenFader* fader = ScreenFader()) fader->FadeIn(seconds);
    };
    // The cut-scene ball wears the player's skin, lit, and flies faster than a played ball may.
    EnemyHooks::SetupCutSceneBall = [](Engine::GameObject& ball) {
        BallController* controller = ball.GetComponent<BallController>();
        if (!controller) return;
        if (BallViewer* viewer = controller->Viewer.Get()) {
            if (auto look = BallSkinLibrary::EquippedLook()) viewer->Setup(look, false);
            viewer->SetMode(EBallMode::On);
        }
        if (BallMover* mover = controller->Mover.Get()) mover->SetMaxVelocity(CutSceneBallMaxVelocity);
    };

    // The heart item revives once its counter has counted the kills down.
    ItemHooks::HeartCharged = [] { return HeartCounterController::Work; };
    ItemHooks::HeartUsed = [] { return HeartCounterController::Used; };
    ItemHooks::MarkHeartUsed = [] { HeartCounterController::Used = true; };
}

}  // namespace Quorvel::App
