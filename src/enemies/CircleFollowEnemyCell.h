#pragma once
// A cell that orbits its controller on an oval: one revolution covers
// StandartDistance x pi x (Oval.x + Oval.y) at Speed units per second,
// counter-clockwise unless Clockwise. `frac` is the place on the orbit (0..1).

#include "enemies/EnemyCell.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class CircleFollowEnemyCell : public EnemyCell {
public:
    /// Stored for the editor; the orbit place comes from SetFraction.
    int Index = 0;
    float Speed = 5.4f;
    bool Clockwise = false;
    /// Base radius of the orbit.
    float StandartDistance = 2.4f;
    Engine::Vec2 Oval{1.0f, 1.0f};

    void SetFraction(float value) { frac = Engine::Mathf::Clamp01(value); }
    float Fraction() const { return frac; }
    /// Seconds per revolution.
    float RevolutionDuration() const;
    /// Restarts the orbit from the current fraction.
    void Move();
    void Stop() { StopRoutine(following); }

private:
    Engine::Routine Orbit();
    void Place();

    Engine::RoutineHandle following;
    float frac = 0.0f;
};

}  // namespace Quorvel
