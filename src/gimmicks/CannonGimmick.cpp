/*
 * Holds a caught ball at the cannon's position and later launches it from the muzzle. OnBounce
 * keeps the ball in innerBall and announces the cannon through events. The control seam installed
 * by ConnectInput leads back to StartMove and Fire: the first sets isWorking so that Update runs
 * Move each frame, the second clears it. A subclass supplies the motion through SetupMove and
 * Move.
 */
#include "gimmicks/CannonGimmick.h"

#include <cmath>
#include <memory>

#include "ball/BallController.h"
#include "ball/BallMover.h"
#include "ball/BallSeams.h"
#include "controls/ControlSeams.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/GameState.h"

namespace Quorvel {

using namespace Engine;

void CannonGimmick::Awake() {
    if (Transform* guide = GetTransform().Find("Guide")) Guide = guide->Owner();
    if (!Guide) Log::Error("Gimmick", "cannon '{}' has no child named Guide", Owner().Name());
    GimmickParent::Awake();
}

void CannonGimmick::Update() {
    if (isWorking) Move();
}

void CannonGimmick::OnBounce(Transform& other, int) {
    BallController* ball = BallOf(other.Owner());
    // A ball already held (its other collider entering) is not caught again.
    if (ball == nullptr || innerBall == ball) return;
    innerBall = *ball;
    ball->Mover->Stop();
    ball->GetTransform().SetPosition(GetTransform().Position());
    // With gravity left on, the stopped ball would fall away from the centre while it waits; Fire
    // puts the free scale back.
    ball->Mover->SetGravityScale(0.0f);
    Play(EClip::SFX_IntoCannon);
    Events().QV.SetControlMode.Invoke(EControlMode::Cannon);
    Events().QV.SetTargetCannon.Invoke(Ref<CannonGimmick>(this));
}

Vec2 CannonGimmick::BarrelDirection() const {
    if (!Guide) return {};
    // Only x and y count: a cannon at (2, 1) with its guide at (2, 4) gives (0, 1).
    return (Guide->GetTransform().Position() - GetTransform().Position()).XY().Normalized();
}

void CannonGimmick::StartMove() {
    SetupMove();
    isWorking = true;
}

void CannonGimmick::ConnectInput() {
    struct Cannons final : ICannonControl {
        void SetupCannon(Ref<CannonGimmick> cannon) override {
            if (cannon) cannon->StartMove();
        }
        void FireCannon(Ref<CannonGimmick> cannon) override {
            if (cannon) cannon->Fire();
        }
    };
    InstallSeam<ICannonControl>(std::make_unique<Cannons>());
}

void CannonGimmick::Fire() {
    // Cleared before the ball check, so the barrel stops even when there is nothing to shoot.
    isWorking = false;
    BallController* ball = innerBall.Get();
    if (ball == nullptr || !ball->Mover) {
        // The cannon mode only takes taps while a ball is held.
        Log::Warning("Gimmick", "cannon '{}' fired without a ball", Owner().Name());
        return;
    }
    // Let go before the launch: OnBounce ignores the ball stored here, so a kept reference would
    // stop this cannon from catching it again.
    innerBall.Reset();
    const Vec2 direction = BarrelDirection();
    if (Guide) ball->GetTransform().SetPosition(Guide->GetTransform().Position());
    ball->Mover->SetGravityScale(BallMover::FreeGravityScale);
    Play(EClip::SFX_GimmickCannonFire);
    ball->Mover->MoveImpulsive(direction, CannonPower * BallRun().BounceScaler());
    Events().QV.SetControlMode.Invoke(EControlMode::Hyper);
}

float CannonGimmick::CurrentAngle() const {
    // fmod keeps the sign of its input, so negative angles need a full turn added: -30 becomes
    // 330, and 725 becomes 5.
    const float a = std::fmod(GetTransform().LocalEulerAngles().z, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

void CannonGimmick::SetAngle(float degrees) {
    Vec3 euler = GetTransform().LocalEulerAngles();
    euler.z = degrees;
    GetTransform().SetLocalEulerAngles(euler);
}

}  // namespace Quorvel
