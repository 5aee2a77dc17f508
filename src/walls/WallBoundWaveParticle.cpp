/*
 * Play activates the object, hands colour and sizes to both effects and starts the main one;
 * Update then switches the object off once that effect stops.
 */
#include "walls/WallBoundWaveParticle.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

void WallBoundWaveParticle::Play(Engine::Color color, float minSize, float maxSize) {
    Owner().SetActive(true);
    if (Engine::ParticleEffect* main = Effect.Get()) {
        main->StartColor = color.WithAlpha(1.0f);
        main->StartSize = {minSize, maxSize};
    }
    if (Engine::ParticleEffect* faint = Faint.Get()) {
        faint->StartColor = color.WithAlpha(0.5f);
        faint->StartSize = {minSize, maxSize};
    }
    if (Engine::ParticleEffect* main = Effect.Get()) main->Play(true);
    played = true;
}

void WallBoundWaveParticle::Update() {
    const Engine::ParticleEffect* main = Effect.Get();
    // An active object not yet played stays on. Without a main effect, the next Update ends the
    // wave.
    if (played && (!main || !main->IsPlaying())) {
        played = false;
        Owner().SetActive(false);
    }
}

}  // namespace Quorvel
