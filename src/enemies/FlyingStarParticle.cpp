/*
 * Moves a star along its own y axis each frame until its effects have run out, then deactivates
 * the object. Play restarts the flight, replacing one in progress, and Fly does the work as a
 * routine on unscaled time, so a changed time scale affects neither the rise nor the delay.
 */
#include "enemies/FlyingStarParticle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

void FlyingStarParticle::Play(float speed, float delay) {
    for (const auto& fx : {Star, Glow, Spark}) {
        if (Engine::ParticleEffect* p = fx.Get()) {
            p->Looping = true;
            p->PlayOnAwake = false;
        }
    }
    if (Engine::ParticleEffect* star = Star.Get()) star->Play(true);
    StopRoutine(flying);
    flying = StartRoutine(Fly(speed, delay));
}

bool FlyingStarParticle::AnyPlaying() const {
    for (const auto& fx : {Star, Glow, Spark}) {
        // An unassigned effect counts as finished, so it cannot hold up the end of the flight.
        if (const Engine::ParticleEffect* p = fx.Get(); p && p->IsPlaying()) return true;
    }
    return false;
}

Engine::Routine FlyingStarParticle::Fly(float speed, float delay) {
    const double stopAt = Engine::Time::Realtime() + delay;
    bool released = false;
    while (true) {
        GetTransform().Translate({0.0f, speed * Engine::Time::UnscaledDeltaTime(), 0.0f});
        if (!released && Engine::Time::Realtime() >= stopAt) {
            released = true;
            for (const auto& fx : {Star, Glow, Spark}) {
                if (Engine::ParticleEffect* p = fx.Get()) p->Looping = false;
            }
        }
        // Checked only after looping was switched off, since a looping effect would keep playing.
        if (released && !AnyPlaying()) break;
        co_await Engine::Wait::NextFrame();
    }
    Owner().SetActive(false);
}

}  // namespace Quorvel
