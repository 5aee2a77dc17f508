#include "app/SubsystemLinks.h"

#include "ball/BallHooks.h"
#include "enemies/AttackableObject.h"
#include "enemies/IEnemyPart.h"
#include "play/PlayFlowHooks.h"
#include "progression/BallSkinLibrary.h"

namespace Quorvel::App {

void LinkSubsystems() {
    BallHooks::EnemyPartOf = [](Engine::GameObject& object) { return EnemyPartKindOf(object); };
    BallHooks::DisableAttacker = [](Engine::GameObject& object) { return DisableAttackableObject(object); };
    PlayFlowHooks::SelectedBallSkin = [] { return BallSkinLibrary::EquippedLook(); };
}

}  // namespace Quorvel::App
