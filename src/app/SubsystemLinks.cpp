#include "app/SubsystemLinks.h"

#include "ball/BallHooks.h"
#include "ball/BallSkinLibrary.h"
#include "enemies/AttackableObject.h"
#include "enemies/IEnemyPart.h"
#include "play/PlayFlowHooks.h"
#include "stage/TestManager.h"
#include "stage/TestStageBuilder.h"

namespace Quorvel::App {

void LinkSubsystems() {
    BallHooks::EnemyPartOf = [](Engine::GameObject& object) { return EnemyPartKindOf(object); };
    BallHooks::DisableAttacker = [](Engine::GameObject& object) { return DisableAttackableObject(object); };
    PlayFlowHooks::SelectedBallSkin = [] { return BallSkinLibrary::EquippedLook(); };
    // The stage tester's switches: all off unless its test mode is on.
    PlayFlowHooks::TestSwitch = [](std::string_view name) { return TestManager::Switch(name); };
    PlayFlowHooks::IsTestMode = [] { return TestManager::IsTestMode(); };
    PlayFlowHooks::TestAbilityLevel = [](int ability) {
        const TestManager* tester = TestManager::Instance();
        return tester ? tester->GetTestAbilityLevel(static_cast<EAbility>(ability)) : 0;
    };
    PlayFlowHooks::BuildTestStage = [] { BuildTestStage(); };
}

}  // namespace Quorvel::App
