/*
 * Answers the respawn event with a timed routine that opens the hole, makes sure a main ball
 * exists, and announces the stage start after two waits of 0.2 seconds. Creation, input blocking
 * and the fade-in are requested through events, so their listeners do that work.
 */
#include "ball/BallSpawnController.h"

#include "ball/BallMover.h"
#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "framework/RoutineStop.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

void BallSpawnController::Awake() {
    if (Engine::ParticleEffect* hole = Hole.Get()) hole->Owner().SetActive(false);
    Events().Node.OnRespawnMainBall.AddListener(this, &BallSpawnController::Respawn);
}

void BallSpawnController::OnDestroy() {
    Events().Node.OnRespawnMainBall.RemoveListener(this, &BallSpawnController::Respawn);
}

// Stops a sequence still under way, so two quick requests don't overlap and start the stage twice.
void BallSpawnController::Respawn() {
    RoutineStop::Stop(*this, spawning);
    spawning = StartRoutine(Spawn());
}

Engine::Routine BallSpawnController::Spawn() {
    // Without a catch zone the ball appears at x 0 and height BallSpawnY.
    const Engine::Vec3 p = CatchZone ? CatchZone->GetTransform().Position() : Engine::Vec3{0.0f, BallSpawnY, 0.0f};
    if (Engine::ParticleEffect* hole = Hole.Get()) {
        hole->Owner().GetTransform().SetPosition(p);
        hole->Owner().SetActive(true);
        hole->Play(true);
    }
    co_await Engine::Wait::Seconds(HoleDelay);

    // Live() is asked again right after the event, so a listener must create the ball during the
    // call; otherwise placement is skipped and the stage still starts.
    if (!MainBall::Live()) Events().Node.OnCreateMainBall.Invoke();
    if (MainBall* ball = MainBall::Live()) {
        BallMover* mover = ball->Mover.Get();
        if (mover) {
            mover->MoveTo(p);
            mover->SetGravityScale(0.0f);
        }
        Events().QV.SetControlMode.Invoke(EControlMode::Block);
        if (mover) mover->Stop();
        Events().Ball.AppearFromHole.Invoke();
    }
    co_await Engine::Wait::Seconds(HoleDelay);
    Events().Node.OnStartPlayingStage.Invoke();
}

}  // namespace Quorvel
