#include "app/SubsystemLinks.h"

#include "audio/AudioManager.h"
#include "ball/BallController.h"
#include "ball/BallHooks.h"
#include "ball/BallMover.h"
#include "ball/BallParent.h"
#include "ball/BallSkinLibrary.h"
#include "ball/BallViewer.h"
#include "ball/ForceBalanceData.h"
#include "camera/Cam.h"
#include "controls/InputControllerHooks.h"
#include "enemies/AttackableObject.h"
#include "enemies/EnemyHooks.h"
#include "enemies/IEnemyPart.h"
#include "framework/LoadingManager.h"
#include "fx/FullScreenFader.h"
#include "items/ItemHooks.h"
#include "platform/core/GameObject.h"
#include "play/HeartCounterController.h"
#include "play/HeartCounterControllerState.h"
#include "time/WorldTimeAPIReciever.h"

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
    ItemHooks::HeartCharged = [] { return HeartCounterController::State().Work; };
    ItemHooks::HeartUsed = [] { return HeartCounterController::State().Used; };
    ItemHooks::MarkHeartUsed = [] { HeartCounterController::State().Used = true; };
}

}  // namespace Quorvel::App
