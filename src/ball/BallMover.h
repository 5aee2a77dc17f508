#pragma once
// Moves the ball's physics body: impulses, forces, gravity scale, and the
// speed cap applied at every physics step. The ball's gravity scale is 3 in
// free play and 0 while it waits (spawn hole, launch mode, cannons, holes).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Body2D;
}

namespace Quorvel {

class BallMover : public Engine::Component {
public:
    static constexpr float FreeGravityScale = 3.0f;

    /// The ball's body; taken from this object when not authored.
    Engine::Ref<Engine::Body2D> rb;
    float MaxVelocity = 60.0f;

    /// Discards the current motion, restores free-play gravity and applies one impulse.
    void MoveImpulsive(Engine::Vec2 direction, float force);
    void Stop();
    void SetGravityScale(float scale);
    void SetMaxVelocity(float velocity) { MaxVelocity = velocity; }
    Engine::Vec2 Velocity() const;
    /// Sets the local position (the body follows before the next step).
    void MoveTo(Engine::Vec3 localPosition);
    /// A continuous force of direction x power (z is ignored).
    void AddForce(Engine::Vec3 direction, float power);

    /// The impulse that brings a speed above `maxVelocity` x `speedWeight` down to
    /// `maxVelocity`; zero at or below the threshold. The threshold carries the
    /// run's speed weight, the target does not.
    static Engine::Vec2 SpeedCapImpulse(Engine::Vec2 velocity, float maxVelocity, float speedWeight, float mass);

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Quorvel
