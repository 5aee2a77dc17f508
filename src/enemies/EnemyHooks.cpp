/*
 * Holds the fallbacks for the two hooks whose defaults need the effect library or the ball. An
 * assigned hook replaces its fallback entirely.
 */
#include "enemies/EnemyHooks.h"

#include "ball/BallParent.h"
#include "content/Library.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

EnemyChapterSkin EnemyHooks::CallCurrentChapterSkin() {
    if (CurrentChapterSkin) return CurrentChapterSkin();
    EnemyChapterSkin skin;
    // Without the library the effect names stay empty, which means no particles are played.
    if (const ParticleLibrary* particles = Library::Particle()) {
        skin.ArmorExplosion = particles->EnemyArmorFragment;
        skin.LayerExplosion = particles->LayerExploParticle_;
        skin.CoreExplosion = particles->CoreExploParticle_;
    }
    return skin;
}

void EnemyHooks::CallSubtractPenetration(Engine::GameObject& attacker) {
    if (SubtractPenetration) {
        SubtractPenetration(attacker);
    } else if (BallParent* ball = attacker.GetComponentInParent<BallParent>()) {
        ball->SubtractPenatrationCount();
    }
}

}  // namespace Quorvel
