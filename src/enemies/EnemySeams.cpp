/*
 * Registers the objects through which enemies reach the run, the stage and the camera, and fetches
 * them from the current game state; DeclareEnemySeams has to run on a state before the accessors
 * are used with it.
 */
#include "enemies/EnemySeams.h"

#include <memory>

#include "ball/BallParent.h"
#include "content/Library.h"
#include "platform/core/GameObject.h"
#include "state/GameState.h"

namespace Quorvel {

EnemyChapterSkin IEnemyRun::CurrentChapterSkin() {
    EnemyChapterSkin skin;
    // Without a particle library the skin keeps its default fields.
    if (const ParticleLibrary* particles = Library::Particle()) {
        skin.ArmorExplosion = particles->EnemyArmorFragment;
        skin.LayerExplosion = particles->LayerExploParticle_;
        skin.CoreExplosion = particles->CoreExploParticle_;
    }
    return skin;
}

void IEnemyStage::SubtractPenetration(Engine::GameObject& attacker) {
    if (BallParent* ball = attacker.GetComponentInParent<BallParent>()) ball->SubtractPenatrationCount();
}

void DeclareEnemySeams(GameState& state) {
    state.Seams.Declare("IEnemyRun", std::make_unique<IEnemyRun>());
    state.Seams.Declare("IEnemyStage", std::make_unique<IEnemyStage>());
    state.Seams.Declare("IEnemyCamera", std::make_unique<IEnemyCamera>());
}

IEnemyRun& EnemyRun() {
    // Looked up on each call, so a change of current state takes effect at once.
    return GameState::Current().Seams.Get<IEnemyRun>();
}
IEnemyStage& EnemyStage() {
    return GameState::Current().Seams.Get<IEnemyStage>();
}
IEnemyCamera& EnemyCamera() {
    return GameState::Current().Seams.Get<IEnemyCamera>();
}

}  // namespace Quorvel
