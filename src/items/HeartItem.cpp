/*
 * Spends the run's single revive when the ball is lost, or hands over to game over. The first Use
 * after Init only arms the counter display, and later calls decide between the two outcomes.
 * Revive runs as a routine: it hides the ball, waits, then restores the timer, the controls and
 * the hyper shots before asking for the respawn.
 */
#include "items/HeartItem.h"

#include "ball/MainBall.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/TimerEvent.h"
#include "framework/Area.h"
#include "framework/EffectPool.h"
#include "items/ItemSeams.h"
#include "items/TimedItemEffect.h"
#include "platform/core/GameObject.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/StageManager.h"
#include "types/EControlMode.h"

namespace Quorvel {

void HeartItem::Use() {
    if (!initialized) {
        initialized = true;
        PlayManager::State().ShowHeartUIOnStageStart = true;
        Events().QV.ShowHeartCounterUI.Invoke(CountAtPlayerLevel(Item));
        return;
    }
    // A call during the revive delay must not reach the check below, which would see the heart as
    // used and end the game.
    if (IsReviving()) return;
    if (HeartCounter().HeartUsed() || !HeartCounter().HeartCharged()) {
        Events().Node.ToGameOverProcess.Invoke();
        return;
    }
    HeartCounter().MarkHeartUsed();
    reviving = StartRoutine(Revive());
}

Engine::Routine HeartItem::Revive() {
    // Read before the ball is switched off, because BallPosition falls back to the origin when it
    // finds no ball.
    const Engine::Vec3 at = BallPosition();
    if (MainBall* ball = Ball()) ball->Owner().SetActive(false);
    if (!HeartParticleTemplate.empty()) EffectPool<HeartEffect>::Take(HeartParticleTemplate, Area::UIs(), at);
    PlaySound(EClip::ItemSFX_Heart);
    co_await Engine::Wait::Seconds(ReviveDelay);
    if (PlayManager* play = PlayManager::Instance()) {
        play->SetupTimer();
        if (Engine::GameObject* view = play->HeartCounterView.Get()) view->SetActive(false);
    } else {
        Events().Timer.SetTimer.Invoke(StageManager::StageLimitTime());
    }
    PlayManager::State().ShowHeartUIOnStageStart = false;
    Events().QV.SetControlMode.Invoke(EControlMode::Start);
    Events().QV.RecoverHyperShots.Invoke();
    Events().Node.OnRespawnMainBall.Invoke();
}

}  // namespace Quorvel
