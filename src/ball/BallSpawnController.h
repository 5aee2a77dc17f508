#pragma once
// Brings the main ball into a stage through the spawn hole at the catch zone:
// the hole opens, the ball is created if needed, placed in the hole still and
// weightless with input blocked, fades in, and the stage starts.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class ParticleEffect;
}

namespace Quorvel {

class BallSpawnController : public Engine::Component {
public:
    static constexpr float HoleDelay = 0.2f;

    /// The spawn-hole effect; deactivated when created.
    Engine::Ref<Engine::ParticleEffect> Hole;
    /// The catch zone's object: the ball appears at its position.
    Engine::Ref<Engine::GameObject> CatchZone;
    /// Authored for the stage tools; the spawn sequence uses the catch zone.
    float BallSpawnY = -8.5f;

    void Awake() override;
    void OnDestroy() override;

private:
    void Respawn();
    Engine::Routine Spawn();
    Engine::RoutineHandle spawning;
};

}  // namespace Quorvel
