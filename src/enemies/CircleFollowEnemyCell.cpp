/*
 * Moves a cell round its oval by adding each frame's share of the revolution time to one fraction.
 */
#include "enemies/CircleFollowEnemyCell.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

float CircleFollowEnemyCell::RevolutionDuration() const {
    // The defaults give 2.4 x pi x 2 / 5.4, about 2.8 seconds.
    return StandartDistance * Engine::Pi * (Oval.x + Oval.y) / Speed;
}

void CircleFollowEnemyCell::Move() {
    // Two running loops would both advance frac and double the speed.
    StopRoutine(following);
    following = StartRoutine(Orbit());
}

void CircleFollowEnemyCell::Place() {
    const float angle = Engine::Mathf::Lerp(0.0f, 2.0f * Engine::Pi, frac);
    // Relative to the controller, the cell's parent.
    GetTransform().SetLocalPosition(
        {StandartDistance * Oval.x * std::cos(angle), StandartDistance * Oval.y * std::sin(angle), 0.0f});
}

Engine::Routine CircleFollowEnemyCell::Orbit() {
    const float duration = RevolutionDuration();
    const float direction = Clockwise ? -1.0f : 1.0f;
    // The negated test also catches NaN, which a zero oval at zero speed gives; zero speed alone
    // gives infinity.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        // No speed or no orbit: the cell rests at its place on the orbit.
        Place();
        co_return;
    }
    while (true) {
        frac += Engine::Time::DeltaTime() / duration * direction;
        Place();
        co_await Engine::Wait::NextFrame();
        // 0 and 1 are the same point, so a clockwise cell that falls to 0 goes on from 1.
        if (frac >= 1.0f) {
            frac = 0.0f;
        } else if (frac <= 0.0f) {
            frac = 1.0f;
        }
    }
}

}  // namespace Quorvel
