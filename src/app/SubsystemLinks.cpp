#include "app/SubsystemLinks.h"

#include "ball/BallHooks.h"
#include "enemies/AttackableObject.h"
#include "enemies/IEnemyPart.h"

namespace Quorvel::App {

void LinkSubsystems() {
    BallHooks::EnemyPartOf = [](Engine::GameObject& object) { return EnemyPartKindOf(object); };
    BallHooks::DisableAttacker = [](Engine::GameObject& object) { return DisableAttackableObject(object); };
}

}  // namespace Quorvel::App
