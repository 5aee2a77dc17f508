/*
 * Runs up to three particle effects as one star: Play restarts them looping and starts the Fly
 * routine, which moves the object, ends the looping and waits for the remaining particles before
 * switching it off.
 */
#include "ui/FlyingStarParticle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

void FlyingStarParticle::SetLooping(bool looping) {
    for (auto* p : {Star.Get(), Glow.Get(), Spark.Get()}) {
        if (p) p->Looping = looping;
    }
}

bool FlyingStarParticle::AnyPlaying() const {
    for (auto* p : {Star.Get(), Glow.Get(), Spark.Get()}) {
        if (p && p->IsPlaying()) return true;
    }
    return false;
}

void FlyingStarParticle::Play(float speed, float delay) {
    Owner().SetActive(true);
    // A replay has to drop the earlier Fly first, or both routines would move the star and it
    // would climb at the sum of their speeds.
    StopAllRoutines();
    SetLooping(true);
    for (auto* p : {Star.Get(), Glow.Get(), Spark.Get()}) {
        if (p) p->Play(false);
    }
    StartRoutine(Fly(speed, delay));
}

Engine::Routine FlyingStarParticle::Fly(float speed, float delay) {
    double elapsed = 0.0;
    bool emitting = true;
    while (true) {
        co_await Engine::Wait::NextFrame();
        const float dt = Engine::Time::UnscaledDeltaTime();
        GetTransform().Translate({0.0f, speed * dt, 0.0f});
        elapsed += dt;
        if (emitting && elapsed >= delay) {
            SetLooping(false);
            emitting = false;
        }
        if (!AnyPlaying()) {
            Owner().SetActive(false);
            co_return;
        }
    }
}

}  // namespace Quorvel
