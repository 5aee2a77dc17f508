#pragma once
// Base of the enemies' break effects: one particle effect (with its children)
// that plays once, and an owned countdown that destroys the effect object. The
// countdown belongs to the effect so it outlives the part that spawned it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

class BreakParticle : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> particle;

    void Awake() override;
    /// Destroys the effect's object `seconds` of game time from now.
    void DestroyAfter(float seconds);

protected:
    void ActivateAndPlay();

private:
    Engine::Routine Countdown(float seconds);
};

}  // namespace Quorvel
