/*
 * Turns a shield by elapsed time from one per-frame subscription, which Refresh drops before
 * making the next.
 */
#include "enemies/EnemyShield.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

void EnemyShield::Refresh() {
    update.Dispose();
    update = EveryFrame([this] { Turn(); });
}

void EnemyShield::Explode() {
    Owner().SetActive(false);
}

void EnemyShield::Turn() {
    if (!move || CycleDuration <= 0.0f) return;
    // At 3 s per turn, a frame of 0.02 s gives 2.4 degrees.
    const float degrees = Engine::Time::DeltaTime() * 360.0f / CycleDuration;
    GetTransform().Rotate(Clockwise ? -degrees : degrees);
}

}  // namespace Quorvel
