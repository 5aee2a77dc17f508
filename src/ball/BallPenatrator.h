#pragma once
// The piercing power-up of the main ball: while it lasts the ball is on the
// Pass layer and goes through enemy parts. It ends when its time (counted in
// real time, so pauses do not extend it) runs out, when its last penetration
// is used, or when the ball touches a wall.

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class CircleCollider;
class ParticleEffect;
}  // namespace Quorvel::Engine

namespace Quorvel {

class BallPenatrator : public Engine::Component {
public:
    int Penatration = 0;
    Engine::TimeSpan PowerUpTime;
    /// Its own circular collider (a trigger on the ball's object when not authored).
    Engine::Ref<Engine::CircleCollider> Col;
    /// The effect of the child named "PowerUpFire".
    Engine::Ref<Engine::ParticleEffect> Fire;

    void PowerUp(int count, Engine::TimeSpan duration);
    void UsePenatration();
    void OnTouchSolid();
    void ClearPowerUp();
    /// Enables or disables the collider and plays or stops the fire effect.
    void Active(bool onoff);
    bool IsPowering() const { return powering.IsRunning(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Powering();
    Engine::RoutineHandle powering;
};

}  // namespace Quorvel
