#include "gimmicks/CannonGimmick.h"

#include <cmath>

#include "framework/BallEvent.h"
#include "framework/QVEvent.h"
#include "gimmicks/GimmickBallLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Body2D.h"

namespace Quorvel {

using namespace Engine;

namespace {
constexpr float FreeGravityScale = 3.0f;
}  // namespace

void CannonGimmick::Awake() {
    if (Transform* guide = GetTransform().Find("Guide")) Guide = guide->Owner();
    if (!Guide) Log::Error("Gimmick", "cannon '{}' has no child named Guide", Owner().Name());
    GimmickParent::Awake();
}

void CannonGimmick::Update() {
    if (isWorking) Move();
}

void CannonGimmick::OnBounce(Transform& other, int) {
    GameObject& ball = other.Owner();
    innerBall = ball;
    auto* body = ball.GetComponent<Body2D>();
    if (body != nullptr) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
    ball.GetTransform().SetPosition(GetTransform().Position());
    if (body != nullptr) body->SetGravityScale(0.0f);
    Play(EClip::SFX_IntoCannon);
    QVEvent::SetControlMode.Invoke(EControlMode::Cannon);
    QVEvent::SetTargetCannon.Invoke(Ref<CannonGimmick>(this));
}

Vec2 CannonGimmick::BarrelDirection() const {
    if (!Guide) return {};
    return (Guide->GetTransform().Position() - GetTransform().Position()).XY().Normalized();
}

void CannonGimmick::StartMove() {
    SetupMove();
    isWorking = true;
}

void CannonGimmick::Fire() {
    isWorking = false;
    GameObject* ball = innerBall.Get();
    if (ball == nullptr) {
        // The cannon mode only takes taps while a ball is held.
        Log::Warning("Gimmick", "cannon '{}' fired without a ball", Owner().Name());
        return;
    }
    innerBall.Reset();
    const Vec2 direction = BarrelDirection();
    if (Guide) ball->GetTransform().SetPosition(Guide->GetTransform().Position());
    if (auto* body = ball->GetComponent<Body2D>()) body->SetGravityScale(FreeGravityScale);
    Play(EClip::SFX_GimmickCannonFire);
    GimmickBallLink::CallMoveImpulsive(*ball, direction, CannonPower * GimmickBallLink::CallBounceScaler());
    QVEvent::SetControlMode.Invoke(EControlMode::Hyper);
    BallEvent::OnFireByCannon.Invoke();
}

float CannonGimmick::CurrentAngle() const {
    const float a = std::fmod(GetTransform().LocalEulerAngles().z, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

void CannonGimmick::SetAngle(float degrees) {
    Vec3 euler = GetTransform().LocalEulerAngles();
    euler.z = degrees;
    GetTransform().SetLocalEulerAngles(euler);
}

}  // namespace Quorvel
