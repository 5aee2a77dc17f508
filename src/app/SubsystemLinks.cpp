#include "app/SubsystemLinks.h"

#include <memory>

#include "audio/AudioManager.h"
#include "ball/BallController.h"
#include "ball/BallMover.h"
#include "ball/BallParent.h"
#include "ball/BallSeams.h"
#include "ball/BallSkinLibrary.h"
#include "ball/BallViewer.h"
#include "ball/ForceBalanceData.h"
#include "camera/Cam.h"
#include "controls/ControlSeams.h"
#include "enemies/AttackableObject.h"
#include "enemies/EnemySeams.h"
#include "enemies/IEnemyPart.h"
#include "fx/FullScreenFader.h"
#include "items/ItemSeams.h"
#include "platform/core/GameObject.h"
#include "play/HeartCounterController.h"
#include "play/HeartCounterControllerState.h"
#include "state/GameState.h"

namespace Quorvel::App {
namespace {

constexpr float CutSceneBallMaxVelocity = 120.0f;

FullScreenFader* ScreenFader() {
    Engine::GameObject* fader = Cam::Fader();
    return fader ? fader->GetComponent<FullScreenFader>() : nullptr;
}

class LinkedBallContacts final : public IBallContacts {
public:
    std::optional<EEnemyPart> EnemyPartOf(Engine::GameObject& object) override { return EnemyPartKindOf(object); }
    bool DisableAttacker(Engine::GameObject& object) override { return DisableAttackableObject(object); }
};

// The launch and the hyper shot push with the force balance's impulse; aiming slows the music.
class LinkedControlsFeel final : public IControlsFeel {
public:
    float HyperVelocity() override { return ForceBalanceData::Current().HyperVelocity; }
    void SetMusicSlow(bool slow) override {
        if (slow)
            AudioManager::SetBGMSpeedSlow();
        else
            AudioManager::SetBGMSpeedNormal();
    }
};

class LinkedEnemyStage final : public IEnemyStage {
public:
    // A piercing ball loses one penetration for every core or layer it goes through.
    void SubtractPenetration(Engine::GameObject& attacker) override {
        if (BallParent* ball = attacker.GetComponentInParent<BallParent>()) ball->SubtractPenatrationCount();
    }
    // The stage warp and the cut scene fade the whole screen through the camera rig's fader.
    void FadeScreen(bool out, float seconds) override {
        FullScreenFader* fader = ScreenFader();
        if (!fader) return;
        if (out)
            fader->FadeOut(seconds);
        else
            fader->FadeIn(seconds);
    }
    // The cut-scene ball wears the player's skin, lit, and flies faster than a played ball may.
    void SetupCutSceneBall(Engine::GameObject& ball) override {
        BallController* controller = ball.GetComponent<BallController>();
        if (!controller) return;
        if (BallViewer* viewer = controller->Viewer.Get()) {
            if (auto look = BallSkinLibrary::EquippedLook()) viewer->Setup(look, false);
            viewer->SetMode(EBallMode::On);
        }
        if (BallMover* mover = controller->Mover.Get()) mover->SetMaxVelocity(CutSceneBallMaxVelocity);
    }
};

// The heart item revives once its counter has counted the kills down.
class LinkedHeartCounter final : public IHeartCounter {
public:
    bool HeartCharged() override { return HeartCounterController::State().Work; }
    bool HeartUsed() override { return HeartCounterController::State().Used; }
    void MarkHeartUsed() override { HeartCounterController::State().Used = true; }
};

}  // namespace

void LinkSubsystems(GameState& state) {
    state.Seams.Install<IBallContacts>(std::make_unique<LinkedBallContacts>());
    state.Seams.Install<IControlsFeel>(std::make_unique<LinkedControlsFeel>());
    state.Seams.Install<IEnemyStage>(std::make_unique<LinkedEnemyStage>());
    state.Seams.Install<IHeartCounter>(std::make_unique<LinkedHeartCounter>());
}

}  // namespace Quorvel::App
