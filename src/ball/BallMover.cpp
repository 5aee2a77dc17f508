/*
 * Drives the ball through its physics body, and caps its speed by adding a counter-impulse at each
 * physics step instead of overwriting the velocity. Each call that needs the body does nothing, or
 * reports zero velocity, while there is none.
 */
#include "ball/BallMover.h"

#include "ball/BallSeams.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body2D.h"

namespace Quorvel {

void BallMover::Awake() {
    if (!rb) rb = Engine::Ref<Engine::Body2D>(GetComponent<Engine::Body2D>());
}

void BallMover::MoveImpulsive(Engine::Vec2 direction, float force) {
    // Clearing the old motion first makes the launch speed depend on `force` and the mass alone.
    Stop();
    SetGravityScale(FreeGravityScale);
    if (Engine::Body2D* body = rb.Get()) body->AddImpulse(direction.Normalized() * force);
}

void BallMover::Stop() {
    if (Engine::Body2D* body = rb.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

void BallMover::SetGravityScale(float scale) {
    if (Engine::Body2D* body = rb.Get()) body->SetGravityScale(scale);
}

Engine::Vec2 BallMover::Velocity() const {
    const Engine::Body2D* body = rb.Get();
    return body ? body->Velocity() : Engine::Vec2{};
}

void BallMover::MoveTo(Engine::Vec3 localPosition) {
    GetTransform().SetLocalPosition(localPosition);
}

void BallMover::AddForce(Engine::Vec3 direction, float power) {
    if (Engine::Body2D* body = rb.Get()) body->AddForce(direction.XY() * power);
}

Engine::Vec2 BallMover::SpeedCapImpulse(Engine::Vec2 velocity, float maxVelocity, float speedWeight, float mass) {
    const float speed = velocity.Length();
    // This return also keeps a resting ball out of the division below, provided the threshold is
    // not negative.
    if (speed <= maxVelocity * speedWeight) return {};
    // At speed 80 with a cap of 60, weight 1 and mass 2, the impulse is 40 against the motion,
    // which takes off 20. With weight 1.2 the threshold is 72, so a speed of 70 is left alone.
    return -(velocity / speed) * (speed - maxVelocity) * mass;
}

void BallMover::FixedUpdate() {
    Engine::Body2D* body = rb.Get();
    if (!body) return;
    const Engine::Vec2 impulse =
        SpeedCapImpulse(body->Velocity(), MaxVelocity, BallRun().BallSpeedWeight(), body->Mass());
    if (impulse.x != 0.0f || impulse.y != 0.0f) body->AddImpulse(impulse);
}

}  // namespace Quorvel
