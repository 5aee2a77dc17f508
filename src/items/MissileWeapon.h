#pragma once
// A homing missile of the missile item. With a target core it curves out
// sideways from the ball and bends onto the core's position over its flight
// time; without one it flies straight in a random direction. It ends with its
// flight (one frame after), or when an enemy part uses it up on contact.
// A target that dies during the flight keeps being tracked at its last position.

#include "framework/PooledEffect.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel::Engine {
class Collider2D;
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel {

class MissileWeapon : public PooledEffect<MissileWeapon> {
public:
    using ListPool = EffectPool<MissileWeapon>;

    Engine::Ref<Engine::Collider2D> Col2D;
    float Duration = 2.0f;
    float FreeSpeed = 14.4f;
    Engine::AnimationCurve RotationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}};

    /// Starts the flight at the missile's position; a null target flies free.
    void Launch(Engine::GameObject* target);
    bool IsFlying() const { return flight.IsRunning(); }

    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnDisable() override;

private:
    Engine::Routine Free();
    Engine::Routine Homing(Engine::Ref<Engine::GameObject> target);

    Engine::RoutineHandle flight;
};

}  // namespace Quorvel
