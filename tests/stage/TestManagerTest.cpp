#include <gtest/gtest.h>

#include <string>

#include "GameTestRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "stage/TestManager.h"

using namespace Quorvel;

namespace {

using SwitchField = bool TestManager::*;

// Pairs a name passed to Switch with the member it must read, so a name wired to the wrong field
// is caught.
struct SwitchCase {
    const char* name;
    SwitchField field;
};

// Each name must match what Switch accepts letter for letter: an unknown name reads as off and
// fails the loop that expects it on.
const SwitchCase Switches[] = {
    {"TEST_STAGE", &TestManager::STAGE_DESIGN_TEST},        {"TEST_ABILITY", &TestManager::ABILITY_VALUE_TEST},
    {"TEST_HYPERSHOT", &TestManager::INFINITE_HYPERSHOT},   {"TEST_NEVER_DIE", &TestManager::INFINITE_BALL_RESPAWN},
    {"TEST_WEAKPOINT", &TestManager::WEAKPOINT_100PERCENT}, {"TEST_NO_TIME_LIMT", &TestManager::INFINITE_PLAYTIME},
};

class StageTestManager : public ::testing::Test {
protected:
    TestManager& Tester() { return *tester; }

    GameTestRuntime rt;
    TestManager* tester = &rt.GetScene().CreateObject("TestManager").AddComponent<TestManager>();
};

StageLayoutPtr Layout(const std::string& name) {
    auto layout = std::make_shared<StageDesignData>();
    layout->Name = name;
    return layout;
}

StageBlock Block(int index, std::initializer_list<const char*> stages, const char* boss, int normalCount,
                 bool shuffle) {
    StageBlock block;
    block.BlockIndex = index;
    block.NormalStageCount = normalCount;
    block.ShuffleStages = shuffle;
    for (const char* name : stages) block.Stages.push_back(Layout(name));
    block.BossStage = Layout(boss);
    return block;
}

}  // namespace

TEST_F(StageTestManager, EverySwitchIsOffWithoutTestModeWhateverItsOwnField) {
    for (const SwitchCase& c : Switches) {
        SCOPED_TRACE(c.name);
        Tester().TEST_MODE = false;
        Tester().*c.field = true;
        // The own field is on at this point, so only the missing test mode can hold the switch
        // off.
        EXPECT_FALSE(TestManager::Switch(c.name));
        EXPECT_FALSE(TestManager::IsTestMode());

        Tester().TEST_MODE = true;
        EXPECT_TRUE(TestManager::Switch(c.name));
        // The field stays off from here on, so in the next round just that round's own switch is
        // on and a mix-up between two fields would show.
        Tester().*c.field = false;
        EXPECT_FALSE(TestManager::Switch(c.name));
    }
    // TEST_MODE is still on from the last round. An unknown name reads as off even then.
    EXPECT_TRUE(TestManager::Switch("IsTestMode"));
    EXPECT_FALSE(TestManager::Switch("TEST_EVERYTHING"));
}

TEST_F(StageTestManager, SwitchesReadOffWhenNoTesterExists) {
    Tester().TEST_MODE = true;
    Tester().STAGE_DESIGN_TEST = true;
    // Both fields are on when the object goes, so the statics can read off only if they notice
    // that it is gone.
    Tester().Owner().Destroy();
    rt.RunFrames(1);
    EXPECT_FALSE(TestManager::IsTestMode());
    EXPECT_FALSE(TestManager::TEST_STAGE());
}

TEST_F(StageTestManager, AbilityLevelsComeFromTheirOwnFieldsAndAnUnknownAbilityIsAnError) {
    // Five different values make any swap of two fields visible: the ability at position i must
    // give i + 1.
    Tester().TIMELIMIT_Level = 1;
    Tester().HYPERSHOT_Level = 2;
    Tester().GOLDGAIN_Level = 3;
    Tester().WEAKPOINT_Level = 4;
    Tester().MOVESPEED_Level = 5;
    const EAbility order[] = {EAbility::TIMELIMIT, EAbility::HYPERSHOT, EAbility::GOLDGAIN, EAbility::WEAKPOINT,
                              EAbility::MOVESPEED};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tester().GetTestAbilityLevel(order[i]), i + 1);

    Engine::LogCapture log;
    // 42 matches none of the five abilities above; the answer -1 cannot be mistaken for a level
    // set here.
    EXPECT_EQ(Tester().GetTestAbilityLevel(static_cast<EAbility>(42)), -1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "테스트에서 알 수 없는 어빌리티 값을 요청함."));
}

TEST_F(StageTestManager, FindStageNumbersALayoutAsARunReachesIt) {
    // Block 0 in authored order (3 stages), block 1 shuffled (2 of 4), listed out of order on purpose.
    ChapterStageDataLibrary library;
    auto chapter = std::make_unique<ChapterStagesData>();
    chapter->Chapter = EChapter::Chapter2;
    chapter->StageBlocks.push_back(Block(1, {"ST_2_1_01", "ST_2_1_02", "ST_2_1_03", "ST_2_1_04"}, "ST_2_1_B", 2, true));
    chapter->StageBlocks.push_back(Block(0, {"ST_2_0_01", "ST_2_0_02", "ST_2_0_03"}, "ST_2_0_B", 1, false));
    library.ChapterStages.push_back(std::move(chapter));

    struct Expect {
        const char* name;
        int block;
        bool boss;
        int number;
    };
    // Block 0 is not shuffled, so all three stages play despite its count of 1: numbers 1 to 3,
    // boss 4. Block 1 draws two of its four: numbers 5 and 6, boss 7. ST_2_1_04 stands fourth in
    // its list but gets 6, the last number a drawn stage can have.
    const Expect cases[] = {
        {"ST_2_0_01", 0, false, 1}, {"ST_2_0_03", 0, false, 3}, {"ST_2_0_B", 0, true, 4},
        {"ST_2_1_01", 1, false, 5}, {"ST_2_1_04", 1, false, 6}, {"ST_2_1_B", 1, true, 7},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.name);
        const auto place = TestManager::FindStage(library, c.name);
        // Stops before the lines below would read an empty optional.
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->Chapter->Chapter, EChapter::Chapter2);
        EXPECT_EQ(place->Block->BlockIndex, c.block);
        EXPECT_EQ(place->IsBossStage, c.boss);
        EXPECT_EQ(place->StageNumber, c.number);
        EXPECT_EQ(place->Layout->Name, c.name);
    }
    EXPECT_FALSE(TestManager::FindStage(library, "ST_2_0_09").has_value());
}
