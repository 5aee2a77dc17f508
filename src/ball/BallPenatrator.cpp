/*
 * Runs the piercing state from ball events. A power-up adds hits and time to two budgets, moves
 * the ball to the Pass layer and starts one countdown routine. Running out of time, using the last
 * hit and touching a wall all end in ClearPowerUp, which empties both budgets and asks for the
 * Ball layer again. The listeners added in Awake are removed in OnDestroy and must stay matched.
 */
#include "ball/BallPenatrator.h"

#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/RoutineStop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleEffect.h"
#include "types/ELayer.h"

namespace Quorvel {

void BallPenatrator::Awake() {
    Events().Ball.OnPowerUp.AddListener(this, &BallPenatrator::PowerUp);
    Events().Ball.OnHitEnemy.AddListener(this, &BallPenatrator::UsePenatration);
    Events().Ball.OnEnterWall.AddListener(this, &BallPenatrator::OnTouchSolid);
}

void BallPenatrator::Start() {
    if (!Col) {
        std::vector<Engine::CircleCollider*> circles;
        Owner().GetComponents(circles);
        for (Engine::CircleCollider* c : circles) {
            // The loop does not stop at a match, so the last of several triggers is taken.
            if (c->IsTrigger()) Col = Engine::Ref<Engine::CircleCollider>(c);
        }
    }
    if (!Fire) {
        if (Engine::Transform* fire = GetTransform().Find("PowerUpFire"))
            Fire = Engine::Ref<Engine::ParticleEffect>(fire->Owner().GetComponent<Engine::ParticleEffect>());
    }
}

void BallPenatrator::OnDestroy() {
    Events().Ball.OnPowerUp.RemoveListener(this, &BallPenatrator::PowerUp);
    Events().Ball.OnHitEnemy.RemoveListener(this, &BallPenatrator::UsePenatration);
    Events().Ball.OnEnterWall.RemoveListener(this, &BallPenatrator::OnTouchSolid);
}

void BallPenatrator::PowerUp(int count, Engine::TimeSpan duration) {
    Penatration += count;
    PowerUpTime += duration;
    // While a countdown runs, only the budgets grow: 2 hits and 3 s, followed at once by 1 hit and
    // 2 s, give 3 hits and 5 s on the same routine. A second routine would take the time off
    // twice.
    if (powering.IsRunning()) return;
    Events().Ball.SetLayer.Invoke(ELayer::Pass);
    powering = StartRoutine(Powering());
}

Engine::Routine BallPenatrator::Powering() {
    while (true) {
        co_await Engine::Wait::NextFrame();
        PowerUpTime -= Engine::TimeSpan::FromSeconds(Engine::Time::UnscaledDeltaTime());
        if (PowerUpTime <= Engine::TimeSpan::Zero()) {
            // The other endings stop this routine from outside. Here it ends itself, so it drops
            // its own handle before the clean-up and then returns.
            powering.Reset();
            ClearPowerUp();
            co_return;
        }
    }
}

void BallPenatrator::UsePenatration() {
    if (Penatration <= 0) return;
    const int before = Penatration--;
    // The old value is compared, so only the hit that takes the count from 1 to 0 ends the state.
    if (before == 1) {
        RoutineStop::Stop(*this, powering);
        ClearPowerUp();
    }
}

void BallPenatrator::OnTouchSolid() {
    // Wall contacts outside a power-up stop here and raise no layer event.
    if (Penatration <= 0) return;
    RoutineStop::Stop(*this, powering);
    ClearPowerUp();
}

void BallPenatrator::ClearPowerUp() {
    Penatration = 0;
    PowerUpTime = Engine::TimeSpan::Zero();
    Events().Ball.SetLayer.Invoke(ELayer::Ball);
    Active(false);
}

void BallPenatrator::Active(bool onoff) {
    // Both references may still be empty after Start, in which case that part is skipped.
    if (Engine::CircleCollider* col = Col.Get()) col->SetEnabled(onoff);
    if (Engine::ParticleEffect* fire = Fire.Get()) {
        if (onoff) {
            fire->Owner().SetActive(true);
            fire->Play(true);
        } else {
            fire->Stop(true);
        }
    }
}

}  // namespace Quorvel
