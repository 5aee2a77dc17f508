/*
 * Adapts the run controller's tester interface to TestManager and BuildTestStage, keeping no state
 * of its own.
 */
#include "stage/TestManagerStageTester.h"

#include "stage/TestManager.h"
#include "stage/TestStageBuilder.h"

namespace Quorvel {

bool TestManagerStageTester::Switch(std::string_view name) {
    return TestManager::Switch(name);
}

bool TestManagerStageTester::IsTestMode() {
    return TestManager::IsTestMode();
}

int TestManagerStageTester::AbilityLevel(int ability) {
    const TestManager* tester = TestManager::Instance();
    // TEST_MODE is not checked here; an ability outside the enum gives -1 through
    // GetTestAbilityLevel.
    return tester ? tester->GetTestAbilityLevel(static_cast<EAbility>(ability)) : 0;
}

void TestManagerStageTester::BuildStage() {
    BuildTestStage();
}

}  // namespace Quorvel
