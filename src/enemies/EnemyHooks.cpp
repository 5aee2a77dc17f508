#include "enemies/EnemyHooks.h"

#include "framework/Library.h"

namespace Quorvel {

EnemyChapterSkin EnemyHooks::CallCurrentChapterSkin() {
    if (CurrentChapterSkin) return CurrentChapterSkin();
    EnemyChapterSkin skin;
    if (const ParticleLibrary* particles = Library::Particle()) {
        skin.ArmorExplosion = particles->EnemyArmorFragment;
        skin.LayerExplosion = particles->LayerExploParticle_;
        skin.CoreExplosion = particles->CoreExploParticle_;
    }
    return skin;
}

}  // namespace Quorvel
